#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# presets_check.sh: each configure preset, as CMake resolves it
# (cmake --preset NAME -N, inheritance included), builds the whole suite
# and fails rather than leave a test out; the host preset builds the
# benchmark; the PowerPC preset builds for PowerPC.
#
#   presets_check.sh CMAKE SOURCE_DIR
set -u
cmake=$1 src=$2
. "$(dirname "$0")/../common/check.sh"
cd "$src" || exit 1

# resolved NAME VARIABLE: the value that preset NAME gives VARIABLE
resolved() {
	"$cmake" --preset "$1" -N 2>/dev/null | sed -n "s/^  $2\(:[A-Z]*\)\{0,1\}=\"\(.*\)\"\$/\2/p"
}
mapfile -t presets < <("$cmake" --list-presets=configure | sed -n 's/^  "\([^"]*\)".*/\1/p')
check "configure presets are listed: host and powerpc among them" yes \
    "$(printf '%s\n' "${presets[@]}" | grep -cxE 'host|powerpc' | sed 's/^2$/yes/')"
for name in "${presets[@]}"; do
	check "$name: VWARNC_BUILD_TESTS is ON" ON "$(resolved "$name" VWARNC_BUILD_TESTS)"
	check "$name: VWARNC_REQUIRE_ALL_TESTS is ON" ON "$(resolved "$name" VWARNC_REQUIRE_ALL_TESTS)"
done
check "host: VWARNC_BUILD_BENCH is ON, so that the benchmark is compiled" ON \
    "$(resolved host VWARNC_BUILD_BENCH)"
toolchain=$(resolved powerpc CMAKE_TOOLCHAIN_FILE)
check "powerpc: the toolchain file is PowerPC's" "$src/cmake/toolchains/powerpc-linux-gnu.cmake" \
    "$toolchain"
check "powerpc: its processor is powerpc" powerpc \
    "$(sed -n 's/^set(vwarnc_target_processor \(.*\))$/\1/p' "$toolchain" 2>/dev/null)"
finish
