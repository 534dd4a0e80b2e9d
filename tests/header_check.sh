#!/bin/bash
# header_check.sh: the public header across language standards.
#
#   header_check.sh CC CXX INCLUDE_DIR CHECK_DIR
set -u
cc=$1 cxx=$2 inc=$3 dir=$4
flags="-Wall -Wextra -pedantic -Werror -fsyntax-only -I$inc"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/check.sh"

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

passes "C++: a bad format is rejected" \
    bash -c "! $cxx $flags -Werror=format -x c++ $dir/bad_format.cpp"
is_clang=$($cc --version | grep -q clang && echo yes)
if [ -n "$is_clang" ]; then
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
	echo "  added: $added"
	passes "declares vwarnc and nothing else of its own" \
	    grep -Eqx 'extern void vwarnc \(int, const char \*, [^,]*\);' <<<"$added"
	passes "keeps every declaration of the host's <err.h>" test -z "$removed"
fi

finish
