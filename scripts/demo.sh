#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# demo.sh: build the demo and run it on the host and, emulated, on PowerPC.
set -u -o pipefail
cd "$(dirname "$0")/.." || exit 1
. scripts/build_and_test.sh
usage() {
	echo "usage: scripts/demo.sh [host|powerpc]...    (default: both)"
}
case ${1:-} in
-h|--help) usage; exit 0 ;;
esac
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(host powerpc)
rows=(demo)
for target in "${targets[@]}"; do
	known target "$target" host powerpc || { usage >&2; exit 2; }
	[ "$target" = powerpc ] && rows+=(demo-powerpc)
done
writable build || exit 1
mkdir -p build
scripts/setup.sh "${rows[@]}" || exit 1

status=0
for target in "${targets[@]}"; do
	dir=build/demo-$target args=()
	# A toolchain file is taken when a folder is first configured only.
	if [ "$target" = powerpc ] && [ ! -f "$dir/CMakeCache.txt" ]; then
		args=(--toolchain cmake/toolchains/powerpc-linux-gnu.cmake)
	fi
	if [ "$target" = host ]; then
		echo "== host ($(uname -m))"
	else
		echo "== powerpc (emulated)"
	fi
	# The run-demo target runs it, under the toolchain's emulator if any;
	# the build tool's own lines are left out.
	{ cmake -S . -B "$dir" -DVWARNC_BUILD_TESTS=OFF "${args[@]}" >"$dir.log" 2>&1 &&
	    cmake --build "$dir" -j "$(nproc)" --target demo >>"$dir.log" 2>&1 &&
	    cmake --build "$dir" --target run-demo 2>&1 |
	    grep -vE '^\[ *[0-9]+(%|/[0-9]+)\]|^g?make(\[[0-9]+\])?: |Built target|^Running the demo$'; } ||
	    { echo "error: the demo did not build or run (see $dir.log)" >&2; status=1; }
done
exit $status
