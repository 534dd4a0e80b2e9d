#!/bin/bash
# SPDX-License-Identifier: MIT
# test.sh: build everything and run every test, on the host and on PowerPC,
# plain and under the sanitizers and valgrind, and against musl.
set -u
cd "$(dirname "$0")/.." || exit 1
. scripts/build_and_test.sh

# Each build: its name, the Debian packages that it needs beyond the
# common ones, and its configure arguments.
common="cmake make g++ git googletest libgtest-dev rcs pkg-config meson"
table=(
	"host|mandoc clang libclang-rt-14-dev clang-tidy cppcheck libbenchmark-dev abigail-tools shellcheck|-DVWARNC_BUILD_BENCH=ON"
	"powerpc|qemu-user g++-powerpc-linux-gnu binutils-powerpc-linux-gnu|--toolchain cmake/toolchains/powerpc-linux-gnu.cmake"
	"asan-ubsan||-DVWARNC_SANITIZE=address,undefined -DVWARNC_BUILD_SHARED=OFF"
	"tsan||-DVWARNC_SANITIZE=thread -DVWARNC_BUILD_SHARED=OFF"
	"valgrind|valgrind|-DVWARNC_VALGRIND=ON"
	"musl|musl-tools musl-dev|--toolchain cmake/toolchains/x86_64-linux-musl.cmake"
)
all=()
declare -A packages args
for row in "${table[@]}"; do
	IFS='|' read -r name pkgs cfg <<<"$row"
	all+=("$name") packages[$name]=$pkgs args[$name]=$cfg
done

usage() {
	echo "usage: scripts/test.sh [BUILD...] | --list    (default: all of ${all[*]})"
}
case ${1:-} in
-h|--help) usage; exit 0 ;;
--list)
	[ $# -eq 1 ] || { echo "error: --list takes no argument" >&2; usage >&2; exit 2; }
	printf '%s\n' "${all[@]}"; exit 0 ;;
esac
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=("${all[@]}")
needed=$common
for name in "${builds[@]}"; do
	known build "$name" "${all[@]}" || { usage >&2; exit 2; }
	needed="$needed ${packages[$name]}"
done
writable build || exit 1
mapfile -t needed < <(tr ' ' '\n' <<<"$needed" | sed '/^$/d' | sort -u)
scripts/setup.sh "${needed[@]}" || exit 1
summary=() status=0

for name in "${builds[@]}"; do
	echo "== $name"
	mkdir -p build
	: >"build/$name.log"
	read -ra cfg <<<"${args[$name]}"
	build_and_test "$name" "${cfg[@]}"
	case $? in
	0) ;;
	2) summary+=("$name: build FAILED (see build/$name.log)"); status=1; continue ;;
	*) status=1 ;;
	esac
	cat "build/$name/ctest.log"
	summary+=("$name: $(grep -E 'tests passed, |no test ran' "build/$name/ctest.log" | tail -1)")
	tally_add "$passed" "$failed" "$skipped"
done

echo "== summary"
printf '%s\n' "${summary[@]}"
tally_line
exit $status
