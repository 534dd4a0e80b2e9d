#!/bin/bash
# SPDX-License-Identifier: MIT
# header_check.sh: the public header across language standards.
#
#   header_check.sh CC CXX INCLUDE_DIR CHECK_DIR DEMO
#
# DEMO is the example program, whose documented wrapper must compile clean.
set -u
cc=$1 cxx=$2 inc=$3 dir=$4 demo=$5
flags="-Wall -Wextra -Wformat=2 -pedantic -Werror -fsyntax-only -I$inc"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../common/check.sh"

passes() {	# passes WHAT COMMAND...: the command must succeed
	local what=$1 status
	shift
	"$@" >"$work/out" 2>&1
	status=$?
	[ "$status" -eq 0 ] || sed 's/^/  /' "$work/out"
	check "$what" "exit 0" "exit $status"
}

for std in c89 c99 c11 c17; do
	passes "C, -std=$std" $cc -std=$std $flags "$dir/check.c"
done
for std in c++98 c++11 c++17 c++20; do
	passes "C++, -std=$std" $cxx -std=$std $flags "$dir/check.cpp"
done
passes "the demo's wrapper compiles clean" $cc -std=c99 $flags "$demo"

# Only clang checks the format of a direct call (see the header).
is_clang=$($cc --version | grep -q clang && echo yes)
if [ -n "$is_clang" ]; then
	passes "C++: a bad format is rejected" \
	    bash -c "! $cxx $flags -Werror=format -x c++ $dir/bad_format.cpp"
	passes "C: a bad format is rejected" \
	    bash -c "! $cc $flags -Werror=format -x c $dir/bad_format.cpp"
fi

own_decls() {	# the prototypes that a translation unit sees (GCC only)
	echo '#include <err.h>' >"$work/tu.c"
	$cc -std=c11 -fsyntax-only -aux-info "$work/aux" "$@" "$work/tu.c" &&
	    sed 's|^/\*.*\*/ ||' "$work/aux" | sort
}

# The header adds vwarnc to the host's <err.h> and nothing else.
if [ -z "$is_clang" ]; then
	own_decls >"$work/host"
	own_decls "-I$inc" >"$work/ours"
	added=$(comm -13 "$work/host" "$work/ours")
	removed=$(comm -23 "$work/host" "$work/ours")
	# va_list is spelled as the ABI has it; the rest is exact.
	check "declares vwarnc and nothing else of its own" \
	    "extern void vwarnc (int, const char *, VA_LIST);" \
	    "$(sed -E 's/^(extern void vwarnc \(int, const char \*, ).+\);$/\1VA_LIST);/' <<<"$added")"
	check "keeps every declaration of the host's <err.h>" "" "$removed"
fi

finish
