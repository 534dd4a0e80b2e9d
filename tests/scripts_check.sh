#!/bin/bash
# scripts_check.sh: the quick-start scripts refuse a name they do not know.
# SPDX-License-Identifier: MIT
#
#   scripts_check.sh SOURCE_DIR
set -u
src=$1
. "$(dirname "$0")/check.sh"

# refuses SCRIPT NAME VALID: exit 2, and one line naming NAME and the valid ones
refuses() {
	local out status
	out=$("$src/scripts/$1" "$2" 2>&1)
	status=$?
	check "$1 $2: refused with exit 2" 2 "$status"
	check "$1 $2: names it and the valid ones" "error: unknown $3 '$2'; valid: $4" "$out"
}

refuses test.sh hots build "host powerpc asan-ubsan tsan valgrind"
refuses matrix.sh armm target "$(sed -n 's/^\t"\([a-z0-9]*\) .*"$/\1/p' "$src/scripts/matrix.sh" | tr '\n' ' ' | sed 's/ $//')"

finish
