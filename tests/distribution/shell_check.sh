#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# shell_check.sh: shellcheck finds nothing at warning severity in any
# shell script of the project: those named *.sh, those whose first line
# runs sh or bash (.ci/run, debian/tests), and the sourced ones, which
# say their shell.
#
#   shell_check.sh SHELLCHECK SOURCE_DIR
set -u
shellcheck=$1 src=$2
. "$(dirname "$0")/../common/check.sh"
if ! files=$(project_files "$src"); then
	skip "shellcheck" "$src is neither the top of a checkout nor a release's tree"
	finish
fi
cd "$src" || exit 1
scripts=()
while read -r f; do
	case $f in
	*.sh) scripts+=("$f") ;;
	*)
		head -1 "$f" | grep -qE '^#!(/usr)?/bin/(env )?(ba)?sh( |$)' && scripts+=("$f") ;;
	esac
done <<<"$files"
echo "${#scripts[@]} scripts: ${scripts[*]}"
"$shellcheck" -S warning -x "${scripts[@]}"
check "shellcheck -S warning: nothing to report" 0 $?
finish
