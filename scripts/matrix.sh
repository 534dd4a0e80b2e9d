#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# matrix.sh: the whole suite on every cross target that Debian and qemu-user
# reach here, one line a target.
#
#   scripts/matrix.sh [TARGET...]        (default: every target below)
#   scripts/matrix.sh --all-but TARGET...
#   scripts/matrix.sh --list
set -u
cd "$(dirname "$0")/.." || exit 1
usage() {
	echo "usage: scripts/matrix.sh [TARGET...] | --all-but TARGET... | --list"
}

# target, Debian triplet (toolchain file and package suffix)
all_targets=(
	"powerpc powerpc-linux-gnu"
	"s390x s390x-linux-gnu"
	"mips mips-linux-gnu"
	"arm arm-linux-gnueabihf"
	"aarch64 aarch64-linux-gnu"
	"riscv64 riscv64-linux-gnu"
	"i686 i686-linux-gnu"
	"powerpc64 powerpc64-linux-gnu"
	"ppc64le powerpc64le-linux-gnu"
	"sparc64 sparc64-linux-gnu"
	"alpha alpha-linux-gnu"
	"hppa hppa-linux-gnu"
	"m68k m68k-linux-gnu"
	"mips64el mips64el-linux-gnuabi64"
	"mipsel mipsel-linux-gnu"
	"armel arm-linux-gnueabi"
)
. scripts/build_and_test.sh

# va_list_kind TRIPLET: what va_list is on the target, as its compiler
# sees it: an array (handed on as a pointer to the caller's list), a
# structure or a pointer (both handed on by value).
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
		    "$test" | "$1-g++" -std=c++11 -fsyntax-only -x c++ - 2>/dev/null && { echo $kind; return; }
	done
	echo other
}
names=()
for entry in "${all_targets[@]}"; do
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
rows=() skips=() status=0
for entry in "${all_targets[@]}"; do
	read -r name triplet <<<"$entry"
	[[ " ${chosen[*]} " == *" $name "* ]] || continue
	dir=build/$name log=build/$name.log
	mkdir -p build
	if ! scripts/setup.sh --triplet "$triplet" matrix-target >"$log" 2>&1; then
		rows+=("$(printf '%-9s %-7s %-7s %s' "$name" - - "SKIPPED: its cross toolchain cannot be installed here ($log)")")
		continue
	fi
	echo "== $name"
	# Not a preset each: the targets differ by their toolchain file
	# alone, and sixteen presets would list beside the six builds; each
	# goes through the PowerPC presets with its own toolchain file.
	build_and_test "$name" --toolchain "cmake/toolchains/$triplet.cmake"
	case $? in
	0) ;;
	2) rows+=("$(printf '%-9s %-7s %-7s %s' "$name" - - "BUILD FAILED ($log)")"); status=1; continue ;;
	*) status=1 ;;
	esac
	sed -n '/^Test project /,$p' "$log" | grep -E 'tests passed|\(Failed\)|\(Skipped\)|\(Timeout\)'

	obj=$(cat "$dir/module-object.txt")
	header=$("$triplet-readelf" -h "$obj")
	bits=$(awk '/Class:/ { sub(/ELF/, "", $2); print $2 "-bit" }' <<<"$header")
	order=$(awk -F, '/Data:/ { print ($2 ~ /big/) ? "big" : "little" }' <<<"$header")
	code=$("$triplet-size" -A "$obj" | awk '$1 == ".text" { print $2 }')
	list=$(va_list_kind "$triplet")
	tally_add "$passed" "$failed" "$skipped"
	rows+=("$(printf '%-9s %-7s %-7s %-10s %-26s %4d bytes' "$name" "$bits" "$order" \
	    "$list" "$passed/$total passed, $skipped skipped" "${code:-0}")")
	# Each skipped test, with the reason it gave.
	while read -r reason; do
		skips+=("$name: $reason")
	done < <(junit_skips "$dir/ctest-junit.xml" "$log")
done

echo "== matrix"
printf '%-9s %-7s %-7s %-10s %-26s %s\n' target word order va_list tests "module code"
printf '%s\n' "${rows[@]}"
if [ ${#skips[@]} -gt 0 ]; then
	echo "skipped:"
	printf '  %s\n' "${skips[@]}"
fi
tally_line
exit $status
