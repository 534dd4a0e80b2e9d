#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# reuse_check.sh: the checkout is REUSE-compliant, as reuse lint reads it.
#
#   reuse_check.sh REUSE SOURCE_DIR
set -u
reuse=$1 src=$2
. "$(dirname "$0")/../common/check.sh"
# Without history reuse reads every file in the folder, a build folder
# too; licence_check checks a release's own files there.
if ! in_checkout "$src"; then
	skip "reuse lint" "$src is not the top of a checkout of its own"
	finish
fi
if out=$("$reuse" --root "$src" lint 2>&1); then
	check "reuse lint: compliant" compliant compliant
else
	check "reuse lint: compliant" compliant "$(printf '%s\n' "$out" | grep -v '^$' | tail -15)"
fi
finish
