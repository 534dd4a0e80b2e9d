#!/bin/bash
# test.sh: build everything and run every test, on the host and on PowerPC,
# plain and under the sanitizers and valgrind.
#
#   scripts/test.sh [BUILD...]    (default: all of host powerpc asan-ubsan tsan valgrind)
set -u
cd "$(dirname "$0")/.."
scripts/setup.sh cmake make g++ git googletest libgtest-dev rcs mandoc \
    pkg-config clang libclang-rt-14-dev clang-tidy cppcheck valgrind libbenchmark-dev \
    qemu-user g++-powerpc-linux-gnu binutils-powerpc-linux-gnu || exit 1

declare -A args=(
	[host]="-DVWARNC_BUILD_BENCH=ON"
	[powerpc]="--toolchain cmake/toolchains/powerpc-linux-gnu.cmake"
	[asan-ubsan]="-DVWARNC_SANITIZE=address,undefined -DVWARNC_BUILD_SHARED=OFF"
	[tsan]="-DVWARNC_SANITIZE=thread -DVWARNC_BUILD_SHARED=OFF"
	[valgrind]="-DVWARNC_VALGRIND=ON"
)
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=(host powerpc asan-ubsan tsan valgrind)
. scripts/build_and_test.sh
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
