#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# matrix.sh: the whole suite on every cross target that Debian and qemu-user
# reach here, one line a target.
#
#   scripts/matrix.sh [--jobs N] [TARGET...]        (default: every target)
#   scripts/matrix.sh [--jobs N] --all-but TARGET...
#   scripts/matrix.sh --list
#
# The targets are the toolchain files of cmake/toolchains/ that name a
# target (vwarnc_target_name), as CMake reads them
# (cmake/target_facts.cmake).  Each runs the workflow preset "cross" with
# its own toolchain file and build folder; N targets at a time (default:
# one for every four cores).  A target whose toolchain cannot be installed, or that does not
# build, fails the run; leaving one out is a choice: --all-but.  The run
# prints what was measured of each: word size, byte order and va_list,
# as the build's compiler gave them (target-measures.txt), and the
# module's code size.
set -u
cd "$(dirname "$0")/.." || exit 1
usage() {
	echo "usage: scripts/matrix.sh [--jobs N] [TARGET... | --all-but TARGET...] | --list"
}
. scripts/build_and_test.sh

all_but=no
while [ $# -gt 0 ]; do
	case $1 in
	-h|--help) usage; exit 0 ;;
	--list)
		[ $# -eq 1 ] || { echo "error: --list takes no argument" >&2; usage >&2; exit 2; }
		list=yes; shift ;;
	--jobs)
		jobs_option "${2:-}" || { usage >&2; exit 2; }
		shift 2 ;;
	--all-but)
		all_but=yes
		shift
		[ $# -gt 0 ] || { echo "error: --all-but needs a target" >&2; usage >&2; exit 2; } ;;
	-*) echo "error: unknown option '$1'" >&2; usage >&2; exit 2 ;;
	*) break ;;
	esac
done
# CMake reads the toolchain files: it comes first.
command -v cmake >/dev/null || scripts/setup.sh matrix || exit 1
matrix_entries=$(matrix_targets)
mapfile -t entries <<<"$matrix_entries"
[ -n "$matrix_entries" ] || { echo "error: no target in cmake/toolchains/" >&2; exit 1; }
names=()
for entry in "${entries[@]}"; do
	names+=("${entry%% *}")
done
if [ "${list:-no}" = yes ]; then
	printf '%s\n' "${names[@]}"
	exit 0
fi
for name; do
	known target "$name" "${names[@]}" || { usage >&2; exit 2; }
done
chosen=()
for entry in "${entries[@]}"; do
	name=${entry%% *} listed=no
	for given; do
		[ "$given" = "$name" ] && listed=yes
	done
	if [ $all_but = yes ]; then
		[ $listed = no ] && chosen+=("$entry")
	elif [ $# -eq 0 ] || [ $listed = yes ]; then
		chosen+=("$entry")
	fi
done
writable build || exit 1
mkdir -p build
# The cores shared among the targets built at once.
share=$(( $(nproc) / jobs > 1 ? $(nproc) / jobs : 1 ))
export CTEST_PARALLEL_LEVEL=$share
width=6
for entry in "${chosen[@]}"; do
	name=${entry%% *}
	[ "${#name}" -le "$width" ] || width=${#name}
done
row() {	# row NAME WORD ORDER VA_LIST TESTS CODE
	printf "%-${width}s  %-7s %-7s %-10s %-26s %s\n" "$@"
}

# Every target's toolchain at once: apt-get runs one at a time.
packages=()
for entry in "${chosen[@]}"; do
	read -r name triplet <<<"$entry"
	facts=$(cmake -DTOOLCHAIN="cmake/toolchains/$triplet.cmake" -P cmake/target_facts.cmake)
	# Debian's cross toolchain of the triplet, unless the target names
	# its own toolchain's packages (wasm32-wasi's LLVM).
	toolchain_packages=$(fact "$facts" target_toolchain_packages)
	[ -n "$toolchain_packages" ] ||
	    toolchain_packages=$(scripts/setup.sh --list --triplet "$(fact "$facts" target_toolchain)" matrix-target)
	for package in ${toolchain_packages//;/ } $(fact "$facts" target_packages | tr ';' ' '); do
		packages+=(--package "$package")
	done
done
if ! scripts/setup.sh "${packages[@]}" matrix >build/matrix-setup.log 2>&1; then
	cat build/matrix-setup.log
	echo "error: the targets' cross toolchains could not be installed" >&2
	exit 1
fi

# target NAME TRIPLET: builds and tests it; its row into build/NAME.row,
# the reasons of its skipped tests into build/NAME.skips
target() {
	local name=$1 triplet=$2 dir=build/$1 log=build/$1.log facts measures obj
	local code rc
	: >"$log"
	: >"$dir.skips"
	VWARNC_TARGET=$name VWARNC_TRIPLET=$triplet build_and_test "$name" cross >/dev/null
	rc=$?
	if [ $rc -eq 2 ]; then
		row "$name" - - - "BUILD FAILED ($log)" "" >"$dir.row"
		return 1
	fi
	# The build's own facts, as CMake read its toolchain file; a build of
	# another target is no row (build_and_test).
	facts=$(cat "$dir/target-facts.txt")
	if [ "$(fact "$facts" target_name)" != "$name" ]; then
		row "$name" - - - "FAILED: built for '$(fact "$facts" target_name)' ($log)" "" >"$dir.row"
		return 1
	fi
	# What the build's compiler said of the target, and the code of the
	# module's object as LLVM's size reads any format: ELF's .text,
	# wasm's CODE.
	measures=$(cat "$dir/target-measures.txt")
	obj=$(cat "$dir/module-object.txt")
	code=$(llvm-size -A "$obj" | awk '$1 == ".text" || $1 == "CODE" { print $2 + 0 }')
	# Where the build found it could not run the target's programs, it
	# says why.
	tests="$passed/$total passed, $skipped skipped"
	if [ -s "$dir/tests-not-run.txt" ]; then
		tests="tests did not run: $(cat "$dir/tests-not-run.txt")"
		rc=1
	fi
	row "$name" "$(fact "$measures" measured_word)" "$(fact "$measures" measured_order)" \
	    "$(fact "$measures" measured_va_list)" "$tests" "${code:-0} bytes" >"$dir.row"
	echo "$passed $failed $skipped" >"$dir.counts"
	junit_skips "$dir/ctest-junit.xml" "$dir" | sed "s/^/$name: /" >"$dir.skips"
	junit_failed "$dir/ctest-junit.xml" | sed "s/^/$name: failed: /"
	return $rc
}

status=0
for entry in "${chosen[@]}"; do
	read -r name triplet <<<"$entry"
	at_most "$jobs"
	echo "== $name"
	rm -f "build/$name.row" "build/$name.counts"
	target "$name" "$triplet" &
done
at_most 1

echo "== matrix"
row target word order va_list tests "module code"
skips=()
for entry in "${chosen[@]}"; do
	name=${entry%% *}
	if [ -s "build/$name.row" ]; then
		cat "build/$name.row"
	else
		row "$name" - - - "FAILED (build/$name.log)" ""
		status=1
	fi
	if [ -s "build/$name.counts" ]; then
		read -r p f k <"build/$name.counts"
		tally_add "$p" "$f" "$k"
	fi
	[ -s "build/$name.skips" ] && mapfile -t -O "${#skips[@]}" skips <"build/$name.skips"
done
if [ ${#skips[@]} -gt 0 ]; then
	echo "skipped:"
	printf '  %s\n' "${skips[@]}"
fi
tally_line
exit $status
