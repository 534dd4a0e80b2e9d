#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# ways_test.sh: the suite as users build it off the default path: clang
# with the LLVM tools under a multi-configuration generator, in both
# configurations; and a checkout whose path has blanks, with its tests
# and its package build.
#
#   ways_test.sh SOURCE_DIR     (as root, or with the packages installed)
#
# It works on clones of SOURCE_DIR's work tree, committed.
set -u
src=$(realpath "$1")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../common/check.sh"
"$src/scripts/setup.sh" ways_test || exit 1

# clang, ld.lld, llvm-readelf and llvm-nm; Ninja Multi-Config.
clone "$src" "$work/clang" || exit 1
bin=$work/clang/build/multi
CC=clang CXX=clang++ cmake -S "$work/clang" -B "$bin" -G "Ninja Multi-Config" \
    -DVWARNC_REQUIRE_ALL_TESTS=ON >"$work/clang.log" 2>&1 || tail -20 "$work/clang.log"
check "clang: CMake takes the LLVM tools" "ld.lld llvm-nm llvm-readelf" \
    "$(sed -nE 's/^CMAKE_(LINKER|NM|READELF):FILEPATH=.*\/([^/]+)$/\2/p' "$bin/CMakeCache.txt" | sort | tr '\n' ' ' | sed 's/ $//')"
for config in Release Debug; do
	cmake --build "$bin" --config $config -j "$(nproc)" >>"$work/clang.log" 2>&1 ||
	    tail -20 "$work/clang.log"
	ctest --test-dir "$bin" -C $config -j "$(nproc)" --output-on-failure >"$work/ctest-$config.log" 2>&1
	status=$?
	[ $status -eq 0 ] || grep -E '\((Failed|Timeout)\)' "$work/ctest-$config.log"
	check "clang, Ninja Multi-Config, $config: $(grep -E 'tests passed' "$work/ctest-$config.log")" 0 $status
done
# Only the revision's expansion runs each time, and finds it unchanged.
check "switching configurations compiles and links nothing again" 0 \
    "$(cmake --build "$bin" --config Release 2>&1 | grep -cE 'Building|Linking|Joining|Renaming')"

# A checkout whose path has blanks: its tests, and its package build.
blank="$work/dir with blanks/vw"
mkdir -p "$(dirname "$blank")"
clone "$src" "$blank" || exit 1
(cd "$blank" && scripts/test.sh host) >"$work/blank-test.log" 2>&1
status=$?
[ $status -eq 0 ] || grep -E '\((Failed|Timeout)\)|FAILED' "$work/blank-test.log"
check "a checkout under \"dir with blanks\": $(grep '^host: ' "$work/blank-test.log")" 0 $status
(cd "$blank" && scripts/package.sh) >"$work/blank-package.log" 2>&1
status=$?
[ $status -eq 0 ] || tail -20 "$work/blank-package.log"
check "a checkout under \"dir with blanks\": the packages build, lintian has no tag" 0 $status

finish
