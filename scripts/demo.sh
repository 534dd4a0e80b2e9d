#!/bin/bash
# SPDX-License-Identifier: MIT
# demo.sh: build the demo and run it on the host and, emulated, on PowerPC.
set -eu
cd "$(dirname "$0")/.."
scripts/setup.sh cmake make g++ git qemu-user g++-powerpc-linux-gnu

jobs=$(nproc)
cmake -S . -B build/demo-host -DVWARNC_BUILD_TESTS=OFF >/dev/null
cmake --build build/demo-host -j "$jobs" --target demo >/dev/null
cmake -S . -B build/demo-ppc -DVWARNC_BUILD_TESTS=OFF \
    --toolchain cmake/toolchains/powerpc-linux-gnu.cmake >/dev/null
cmake --build build/demo-ppc -j "$jobs" --target demo >/dev/null

echo "== host ($(uname -m))"
build/demo-host/examples/demo "$@" 2>&1 || true
echo "== powerpc (qemu-ppc)"
qemu-ppc -L /usr/powerpc-linux-gnu build/demo-ppc/examples/demo "$@" 2>&1 || true
