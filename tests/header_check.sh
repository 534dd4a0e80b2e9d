#!/bin/bash
# header_check.sh: the public header across language standards.
#
#   header_check.sh CC CXX INCLUDE_DIR CHECK_DIR
set -u
cc=$1 cxx=$2 inc=$3 dir=$4
flags="-Wall -Wextra -pedantic -Werror -fsyntax-only -I$inc"
failures=0 checks=0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

check() {	# check WHAT COMMAND...: the command must succeed
	local what=$1
	shift
	checks=$((checks + 1))
	if "$@" >"$work/out" 2>&1; then
		echo "ok: $what"
	else
		echo "FAIL: $what"; sed 's/^/  /' "$work/out"
		failures=$((failures + 1))
	fi
}

for std in c89 c99 c11 c17; do
	check "C, -std=$std" $cc -std=$std $flags "$dir/check.c"
done
for std in c++98 c++11 c++17 c++20; do
	check "C++, -std=$std" $cxx -std=$std $flags "$dir/check.cpp"
done

check "C++: a bad format is rejected" \
    bash -c "! $cxx $flags -Werror=format -x c++ $dir/bad_format.cpp"
is_clang=$($cc --version | grep -q clang && echo yes)
if [ -n "$is_clang" ]; then
	check "C: a bad format is rejected" \
	    bash -c "! $cc $flags -Werror=format -x c $dir/bad_format.cpp"
fi

# The header adds vwarnc to the host's <err.h> and nothing else; the
# prototypes come from GCC's -aux-info.
if [ -z "$is_clang" ]; then
own_decls() {	# the prototypes that a translation unit sees
	echo '#include <err.h>' >"$work/tu.c"
	$cc -std=c11 -fsyntax-only -aux-info "$work/aux" "$@" "$work/tu.c" &&
	    sed 's|^/\*.*\*/ ||' "$work/aux" | sort
}
own_decls >"$work/host"
own_decls "-I$inc" >"$work/ours"
added=$(comm -13 "$work/host" "$work/ours")
removed=$(comm -23 "$work/host" "$work/ours")
echo "  added: $added"
check "declares vwarnc and nothing else of its own" \
    grep -Eqx 'extern void vwarnc \(int, const char \*, [^,]*\);' <<<"$added"
check "keeps every declaration of the host's <err.h>" test -z "$removed"
fi

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
