#!/bin/bash
# SPDX-License-Identifier: MIT
# test.sh: build everything and run every test, on the host and on PowerPC,
# plain and under the sanitizers and valgrind.
#
#   scripts/test.sh [BUILD...]    (default: all of host powerpc asan-ubsan tsan valgrind)
set -u
cd "$(dirname "$0")/.."

# What each build configures with, and the packages that it needs.
declare -A args=(
	[host]="-DVWARNC_BUILD_BENCH=ON"
	[powerpc]="--toolchain cmake/toolchains/powerpc-linux-gnu.cmake"
	[asan-ubsan]="-DVWARNC_SANITIZE=address,undefined -DVWARNC_BUILD_SHARED=OFF"
	[tsan]="-DVWARNC_SANITIZE=thread -DVWARNC_BUILD_SHARED=OFF"
	[valgrind]="-DVWARNC_VALGRIND=ON"
)
common="cmake make g++ git googletest libgtest-dev rcs pkg-config"
declare -A packages=(
	[host]="$common mandoc clang libclang-rt-14-dev clang-tidy cppcheck libbenchmark-dev abigail-tools"
	[powerpc]="$common qemu-user g++-powerpc-linux-gnu binutils-powerpc-linux-gnu"
	[asan-ubsan]="$common"
	[tsan]="$common"
	[valgrind]="$common valgrind"
)
all=(host powerpc asan-ubsan tsan valgrind)
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=("${all[@]}")
. scripts/build_and_test.sh
needed=""
for name in "${builds[@]}"; do
	known build "$name" "${all[@]}" || exit 2
	needed="$needed ${packages[$name]}"
done
# shellcheck disable=SC2086
scripts/setup.sh $(tr ' ' '\n' <<<"$needed" | sort -u) || exit 1
summary=() status=0 all_passed=0 all_failed=0 all_skipped=0

for name in "${builds[@]}"; do
	echo "== $name"
	mkdir -p build
	: >"build/$name.log"
	# shellcheck disable=SC2086
	build_and_test "$name" ${args[$name]}
	case $? in
	0) ;;
	2) summary+=("$name: build FAILED (see build/$name.log)"); status=1; continue ;;
	*) status=1 ;;
	esac
	cat "build/$name/ctest.log"
	summary+=("$name: $(grep -E 'tests passed, ' "build/$name/ctest.log")")
	all_passed=$((all_passed + passed)) all_failed=$((all_failed + failed))
	all_skipped=$((all_skipped + skipped))
done

echo "== summary"
printf '%s\n' "${summary[@]}"
echo "total: $all_passed passed, $all_failed failed, $all_skipped skipped"
exit $status
