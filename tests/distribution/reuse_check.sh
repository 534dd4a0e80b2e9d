#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# reuse_check.sh: the checkout is REUSE-compliant, as reuse lint reads it.
#
#   reuse_check.sh REUSE SOURCE_DIR
set -u
reuse=$1 src=$2
. "$(dirname "$0")/../common/check.sh"
# reuse reads every file of a folder that git does not ignore, a build
# folder of any name inside the checkout too: it lints a copy of the
# project's own files, from git or from a release's list of them.
work=$(mktemp -d)
trap remove_work EXIT
if ! files=$(project_files "$src"); then
	skip "reuse lint" "$src is neither the top of a checkout of its own nor a release's tree"
	finish
fi
while read -r f; do
	[ -e "$src/$f" ] && printf '%s\n' "$f"
done <<<"$files" | tar -C "$src" -cf - -T - | tar -C "$work" -xf - || exit 1
"$reuse" --root "$work" lint
