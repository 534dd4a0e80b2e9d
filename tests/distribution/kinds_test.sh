#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# kinds_test.sh: each kind of library built and installed alone, as the
# options and BUILD_SHARED_LIBS ask, and users' programs built against
# the install.
#
#   kinds_test.sh CMAKE READELF SOURCE_DIR CC CXX
#
# For the shared library alone, the static one alone and both, builds the
# library only, then runs consumer_test.sh on that build: an install,
# pkg-config and find_package programs of every kind it holds.
set -u
cmake=$1 readelf=$2 src=$3 cc=$4 cxx=$5
here=$(dirname "$0")
work=$(mktemp -d)
trap remove_work EXIT
. "$here/../common/check.sh"

# A row: a name, the options asked for, the kinds that it builds, and
# the compiler that a toolchain file of the row names ("-": none).  A
# packager's BUILD_SHARED_LIBS picks the one kind, as CMake's convention
# says; with none of them, both: the shared library wherever it runs on
# this machine's processor, with another C library too, and the static
# one alone for another processor.
toolchains=$src/cmake/toolchains
# Fields are separated by |: a toolchain file's path may hold a blank.
while IFS='|' read -r name options shared static needs; do
	bin=$work/$name
	IFS=";" read -ra opts <<<"$options"
	compilers=(-DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx") flags=()
	if [ "$needs" != - ]; then
		if ! command -v "$needs" >/dev/null; then
			skip "$name ($options)" "$needs is not installed"
			continue
		fi
		# A distribution's flags are its own compiler's (-march=x86-64).
		compilers=() flags=(-u CFLAGS -u CXXFLAGS -u CPPFLAGS -u LDFLAGS)
	fi
	{ env "${flags[@]}" "$cmake" -S "$src" -B "$bin" -DCMAKE_BUILD_TYPE=Release -DVWARNC_BUILD_TESTS=OFF \
	    -DVWARNC_BUILD_EXAMPLES=OFF "${opts[@]}" "${compilers[@]}" &&
	    env "${flags[@]}" "$cmake" --build "$bin"; } \
	    >"$bin.log" 2>&1 || tail -20 "$bin.log"
	check "$name ($options): builds only what was asked" \
	    "$( { [ "$static" = ON ] && echo libvwarnc.a; [ "$shared" = ON ] && echo libvwarnc.so; } | tr '\n' ' ')" \
	    "$(cd "$bin" && ls libvwarnc.a libvwarnc.so 2>/dev/null | tr '\n' ' ')"
	[[ $name == *-alone || $name == both ]] || continue
	bash "$here/consumer_test.sh" "$cmake" "$readelf" "$bin" "$here/consumer" "$cc" "$cxx" \
	    "$static" "$shared" Release >"$bin.consumer.log" 2>&1
	status=$?
	[ $status -eq 0 ] || grep -A2 '^FAIL' "$bin.consumer.log"
	check "$name: its install serves pkg-config and find_package programs ($(grep -c '^ok: .* prints its warnings' "$bin.consumer.log") run)" \
	    0 $status
done <<ROWS
shared-alone|-DVWARNC_BUILD_SHARED=ON;-DVWARNC_BUILD_STATIC=OFF|ON|OFF|-
static-alone|-DVWARNC_BUILD_SHARED=OFF;-DVWARNC_BUILD_STATIC=ON|OFF|ON|-
both|-DCMAKE_BUILD_TYPE=Release|ON|ON|-
shared-libs|-DBUILD_SHARED_LIBS=ON|ON|OFF|-
static-libs|-DBUILD_SHARED_LIBS=OFF|OFF|ON|-
shared-libs-and-static|-DBUILD_SHARED_LIBS=ON;-DVWARNC_BUILD_STATIC=ON|ON|ON|-
musl|-DCMAKE_TOOLCHAIN_FILE=$toolchains/x86_64-linux-musl.cmake|ON|ON|musl-gcc
powerpc|-DCMAKE_TOOLCHAIN_FILE=$toolchains/powerpc-linux-gnu.cmake|OFF|ON|powerpc-linux-gnu-g++
ROWS

# The shared library alone, with the tests and the demo on: they link a
# static library of their own, which is not installed.
bin=$work/shared-with-tests
{ "$cmake" -S "$src" -B "$bin" -DCMAKE_BUILD_TYPE=Release -DVWARNC_BUILD_TESTS=ON \
    -DVWARNC_BUILD_EXAMPLES=ON -DVWARNC_BUILD_SHARED=ON -DVWARNC_BUILD_STATIC=OFF \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" &&
    "$cmake" --build "$bin" -j "$(nproc)"; } >"$bin.log" 2>&1 || tail -20 "$bin.log"
check "shared, tests and demo on: the tests' archive is built, and the demo" \
    "libvwarnc.a libvwarnc.so demo" \
    "$(cd "$bin" && ls libvwarnc.a libvwarnc.so 2>/dev/null | tr '\n' ' ')$(cd "$bin/examples" && ls demo 2>/dev/null)"
ctest --test-dir "$bin" -R '^(c_runner\..*|override_.*)$' --no-tests=error >"$bin.ctest.log" 2>&1
status=$?
[ $status -eq 0 ] || tail -20 "$bin.ctest.log"
check "shared, tests and demo on: the line tests pass on the tests' archive ($(grep -c ' Passed ' "$bin.ctest.log") run)" \
    0 $status
"$cmake" --install "$bin" --prefix "$work/shared-with-tests-prefix" >"$bin.install.log" 2>&1 ||
    cat "$bin.install.log"
check "shared, tests and demo on: installs no archive" "" \
    "$(find "$work/shared-with-tests-prefix" -name 'libvwarnc.a')"

finish
