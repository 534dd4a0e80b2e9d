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
jobs=$(nproc)
mkdir -p build
summary=() status=0 passed=0 failed=0 skipped=0

for name in "${builds[@]}"; do
	echo "== $name"
	dir=build/$name log=build/$name.log
	# shellcheck disable=SC2086
	if ! { cmake -S . -B "$dir" ${args[$name]} && cmake --build "$dir" -j "$jobs"; } >"$log" 2>&1; then
		tail -40 "$log"
		summary+=("$name: build FAILED (see $log)")
		status=1
		continue
	fi
	ctest --test-dir "$dir" -j "$jobs" --output-on-failure | tee "$dir/ctest.log"
	[ "${PIPESTATUS[0]}" -eq 0 ] || status=1
	line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$dir/ctest.log")
	summary+=("$name: $line")
	read -r bad total < <(sed -E 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1 \2/' <<<"$line")
	skip=$(grep -c '(Skipped)' "$dir/ctest.log")
	passed=$((passed + total - bad - skip)) failed=$((failed + bad)) skipped=$((skipped + skip))
done

echo "== summary"
printf '%s\n' "${summary[@]}"
echo "total: $passed passed, $failed failed, $skipped skipped"
exit $status
