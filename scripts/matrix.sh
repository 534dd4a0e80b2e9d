#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# matrix.sh: the whole suite on every cross target that Debian and qemu-user
# reach here, one line a target.
#
#   scripts/matrix.sh [TARGET...]        (default: every target)
#   scripts/matrix.sh --all-but TARGET...
#   scripts/matrix.sh --list
#
# The targets are the toolchain files of cmake/toolchains/ that make a
# cross toolchain; each names itself (vwarnc_target_name).  Each runs the
# workflow preset "cross" with its own toolchain file and build folder.
# A target whose toolchain cannot be installed, or that does not build,
# fails the run; leaving one out is a choice: --all-but.  Each row's
# measured word size, byte order, va_list and code size must be those of
# its row in docs/portability.md.
set -u
cd "$(dirname "$0")/.." || exit 1
usage() {
	echo "usage: scripts/matrix.sh [TARGET...] | --all-but TARGET... | --list"
}
. scripts/build_and_test.sh

# va_list_kind TOOLCHAIN [FLAG...]: what va_list is on the target, as its
# compiler sees it: an array (handed on as a pointer to the caller's
# list), a structure or a pointer (both handed on by value).
va_list_kind() {
	local kind test
	# GCC's builtin record is no class to std::is_class; having ruled out
	# arrays and pointers, a compound type is that record.
	for kind in array pointer structure; do
		case $kind in
		array) test=is_array ;;
		pointer) test=is_pointer ;;
		structure) test=is_compound ;;
		esac
		printf '#include <stdarg.h>\n#include <type_traits>\nstatic_assert(std::%s<va_list>::value, "");\n' \
		    "$test" | "$1-g++" "${@:2}" -std=c++11 -fsyntax-only -x c++ - 2>/dev/null &&
		    { echo $kind; return; }
	done
	echo other
}
mapfile -t entries < <(matrix_targets)
names=()
for entry in "${entries[@]}"; do
	names+=("${entry%% *}")
done
all_but=no
case ${1:-} in
-h|--help) usage; exit 0 ;;
--list)
	[ $# -eq 1 ] || { echo "error: --list takes no argument" >&2; usage >&2; exit 2; }
	printf '%s\n' "${names[@]}"; exit 0 ;;
--all-but)
	all_but=yes
	shift
	[ $# -gt 0 ] || { echo "error: --all-but needs a target" >&2; usage >&2; exit 2; } ;;
-*) echo "error: unknown option '$1'" >&2; usage >&2; exit 2 ;;
esac
for name; do
	known target "$name" "${names[@]}" || { usage >&2; exit 2; }
done
chosen=()
for name in "${names[@]}"; do
	listed=no
	for given; do
		[ "$given" = "$name" ] && listed=yes
	done
	if [ $all_but = yes ]; then
		[ $listed = no ] && chosen+=("$name")
	elif [ $# -eq 0 ] || [ $listed = yes ]; then
		chosen+=("$name")
	fi
done
writable build || exit 1
scripts/setup.sh matrix || exit 1
width=6
for name in "${chosen[@]}"; do
	[ "${#name}" -le "$width" ] || width=${#name}
done
rows=() skips=() status=0
row() {	# row NAME WORD ORDER VA_LIST TESTS CODE
	rows+=("$(printf "%-${width}s  %-7s %-7s %-10s %-26s %s" "$@")")
}
for entry in "${entries[@]}"; do
	read -r name triplet <<<"$entry"
	[[ " ${chosen[*]} " == *" $name "* ]] || continue
	dir=build/$name log=build/$name.log file=cmake/toolchains/$triplet.cmake
	# Debian's toolchain of the triplet, unless the file names another's,
	# with the flags and the packages that the target adds to it.
	toolchain=$(target_fact "$file" toolchain)
	toolchain=${toolchain:-$triplet}
	read -ra flags <<<"$(target_fact "$file" flags)"
	extra=()
	for package in $(target_fact "$file" packages); do
		extra+=(--package "$package")
	done
	mkdir -p build
	if ! scripts/setup.sh --triplet "$toolchain" "${extra[@]}" matrix-target >"$log" 2>&1; then
		row "$name" - - - "FAILED: its cross toolchain could not be installed ($log)" ""
		status=1
		continue
	fi
	echo "== $name"
	VWARNC_TARGET=$name VWARNC_TRIPLET=$triplet build_and_test "$name" cross
	case $? in
	0) ;;
	2) row "$name" - - - "BUILD FAILED ($log)" ""; status=1; continue ;;
	*) status=1 ;;
	esac
	sed -n '/^Test project /,$p' "$log" | grep -E 'tests passed|\(Failed\)|\(Skipped\)|\(Timeout\)'

	obj=$(cat "$dir/module-object.txt")
	header=$("$toolchain-readelf" -h "$obj")
	bits=$(awk '/Class:/ { sub(/ELF/, "", $2); print $2 "-bit" }' <<<"$header")
	order=$(awk -F, '/Data:/ { print ($2 ~ /big/) ? "big" : "little" }' <<<"$header")
	code=$("$toolchain-size" -A "$obj" | awk '$1 == ".text" { print $2 + 0 }')
	list=$(va_list_kind "$toolchain" "${flags[@]}")
	tally_add "$passed" "$failed" "$skipped"
	row "$name" "$bits" "$order" "$list" "$passed/$total passed, $skipped skipped" "${code:-0} bytes"
	# The document's row, value by value.
	measured="| $name | $triplet | $bits | $order | $list | ${code:-0} bytes |"
	documented=$(grep -F "| $name | $triplet |" docs/portability.md)
	if [ "$documented" != "$measured" ]; then
		skips+=("$name: FAILED: docs/portability.md says '${documented:-nothing}', the run measured '$measured'")
		status=1
	fi
	# Each skipped test, with the reason it gave.
	while read -r reason; do
		skips+=("$name: $reason")
	done < <(junit_skips "$dir/ctest-junit.xml" "$log")
done

echo "== matrix"
printf "%-${width}s  %-7s %-7s %-10s %-26s %s\n" target word order va_list tests "module code"
printf '%s\n' "${rows[@]}"
if [ ${#skips[@]} -gt 0 ]; then
	echo "skipped, or not as documented:"
	printf '  %s\n' "${skips[@]}"
fi
tally_line
exit $status
