#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# ways_test.sh: the suite as users build it off the default path, in one
# build that no other step makes: a checkout whose path has blanks, clang
# with the LLVM tools, and a multi-configuration generator (Ninja
# Multi-Config), its Release configuration tested and its Debug one
# built; the one-configuration Ninja with the default compilers, in a
# build folder of another name; then the package build in that
# checkout, without the suite, which the other steps run.
#
#   ways_test.sh SOURCE_DIR     (as root, or with the packages installed)
#
# It works on a clone of SOURCE_DIR's work tree, committed.
set -u
src=$(realpath "$1")
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"
"$src/scripts/setup.sh" ways_test package || exit 1

blank="$work/dir with blanks/vw"
mkdir -p "$(dirname "$blank")"
clone "$src" "$blank" || exit 1
bin=$blank/build/multi
CC=clang CXX=clang++ cmake -S "$blank" -B "$bin" -G "Ninja Multi-Config" \
    -DVWARNC_REQUIRE_ALL_TESTS=ON >"$work/clang.log" 2>&1 || tail -20 "$work/clang.log"
check "clang: CMake takes the LLVM tools" "ld.lld llvm-nm llvm-readelf" \
    "$(cmake -N -LA -B "$bin" | sed -nE 's/^CMAKE_(LINKER|NM|READELF):FILEPATH=.*\/([^/]+)$/\2/p' | sort | tr '\n' ' ' | sed 's/ $//')"
for config in Release Debug; do
	cmake --build "$bin" --config $config -j "$(nproc)" >>"$work/clang.log" 2>&1
	check "clang, Ninja Multi-Config, under \"dir with blanks\": $config builds" 0 $?
done
# suite WHAT BIN CTEST-ARG...: BIN's suite passes, more than no test among it
suite() {
	local what=$1 bin=$2 status
	shift 2
	ctest --test-dir "$bin" "$@" -j "$(nproc)" --output-on-failure --no-tests=error \
	    --output-junit "$work/ctest-junit.xml" >"$work/ctest.log" 2>&1
	status=$?
	[ $status -eq 0 ] || tail -40 "$work/ctest.log"
	check "$what: the suite passes" "0 yes" \
	    "$status $(ran_and_passed "$work/ctest-junit.xml" | grep -q passed && echo yes)"
	echo "$what: $(ran_and_passed "$work/ctest-junit.xml")"
}
suite "clang, Ninja Multi-Config, under \"dir with blanks\", Release" "$bin" -C Release
# Only the revision's expansion runs each time, and finds it unchanged.
check "switching configurations compiles and links nothing again" 0 \
    "$(cmake --build "$bin" --config Release 2>&1 | grep -cE 'Building|Linking|Joining|Renaming')"
rm -rf "$bin"

# One configuration's Ninja, with the default compilers, in a build
# folder of another name: its object paths are not Makefiles'.
bin="$blank/out/one config"
cmake -S "$blank" -B "$bin" -G Ninja -DVWARNC_REQUIRE_ALL_TESTS=ON >"$work/ninja.log" 2>&1 &&
    cmake --build "$bin" -j "$(nproc)" >>"$work/ninja.log" 2>&1
status=$?
[ $status -eq 0 ] || tail -20 "$work/ninja.log"
check "Ninja, in \"out/one config\": it configures and builds" 0 $status
suite "Ninja, in \"out/one config\"" "$bin"
rm -rf "$bin"

(cd "$blank" && DEB_BUILD_OPTIONS=nocheck scripts/package.sh) >"$work/blank-package.log" 2>&1
status=$?
[ $status -eq 0 ] || tail -20 "$work/blank-package.log"
check "a checkout under \"dir with blanks\": the packages build, lintian has no tag" 0 $status

finish
