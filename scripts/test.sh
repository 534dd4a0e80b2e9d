#!/bin/bash
# test.sh: build everything and run every test on the host and on PowerPC.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh cmake make g++ git googletest libgtest-dev rcs mandoc pkg-config clang \
    qemu-user g++-powerpc-linux-gnu binutils-powerpc-linux-gnu

jobs=$(nproc)
status=0
run() {	# run NAME CMAKE-ARGS...: configure, build and test one build tree
	local name=$1
	shift
	echo "== $name"
	cmake -S . -B "build/$name" "$@" >"build/$name.configure.log" 2>&1 ||
	    { cat "build/$name.configure.log"; return 1; }
	cmake --build "build/$name" -j "$jobs" >"build/$name.build.log" 2>&1 ||
	    { cat "build/$name.build.log"; return 1; }
	ctest --test-dir "build/$name" -j "$jobs" --output-on-failure
}
mkdir -p build
run host || status=1
run powerpc --toolchain cmake/toolchains/powerpc-linux-gnu.cmake || status=1
exit $status
