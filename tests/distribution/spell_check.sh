#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# spell_check.sh: codespell finds no misspelling in the project's own
# files, with the project's settings (.codespellrc names its false
# positives).
#
#   spell_check.sh CODESPELL SOURCE_DIR
set -u
codespell=$1 src=$2
. "$(dirname "$0")/../common/check.sh"
if ! files=$(project_files "$src"); then
	skip "codespell" "$src is neither the top of a checkout nor a release's tree"
	finish
fi
cd "$src" || exit 1
mapfile -t list <<<"$files"
out=$("$codespell" --config .codespellrc -- "${list[@]}" 2>&1)
check "codespell reports nothing" "" "$out"
finish
