#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# meson_test.sh: the Meson build and its own tests, and a Meson project
# that takes the library from its subprojects/ folder, with no network,
# and finds an install of it through pkg-config and through CMake.
#
#   meson_test.sh SOURCE_DIR CMAKE [CROSS_FILE TOOLCHAIN EMULATOR...]
#
# CROSS_FILE is Meson's cross file of the CMake TOOLCHAIN file's target.
set -u
# A caller's own search paths would find another install before this one.
unset PKG_CONFIG_PATH CMAKE_PREFIX_PATH
src=$(realpath "$1") cmake=$2 cross=${3:-} toolchain=${4:-}
shift $(($# < 4 ? $# : 4))
emulator=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../common/check.sh"
cross_args=()
[ -n "$cross" ] && cross_args=(--cross-file "$(realpath "$cross")")

# ran NAME STEP...: runs the steps, their output into NAME.log, shown if one fails
ran() {
	local name=$1
	shift
	"$@" >>"$work/$name.log" 2>&1 && return
	tail -40 "$work/$name.log"
	return 1
}

# The library's own build, both libraries, and meson test.
ran lib meson setup "${cross_args[@]}" -Ddefault_library=both "$work/lib" "$src" &&
    ran lib ninja -C "$work/lib"
check "the Meson build builds" 0 $?
meson test -C "$work/lib" --print-errorlogs >"$work/test.log" 2>&1
status=$?
sed -n 's/^ *[0-9]*\/[0-9]* \([a-z_]*\) *\([A-Z]*\) .*/\1 \2/p' "$work/test.log"
check "meson test: the C runner and the object, archive and shared library checks pass" \
    "0 archive_check OK|c_runner OK|object_check OK|shared_check OK|" \
    "$status $(sed -n 's/^ *[0-9]*\/[0-9]* \([a-z_]*\) *\([A-Z]*\) .*/\1 \2/p' "$work/test.log" |
	sort | tr '\n' '|')"
[ $status -eq 0 ] || tail -60 "$work/test.log"

line() {	# line NAME LANGUAGE: the warnings that the program prints
	echo "$1: from $2: No such file or directory|$1: internal, from $2: No such file or directory|$1: and the host's warnx|"
}
parent=$work/parent
mkdir -p "$parent/subprojects"
cp "$(dirname "$0")"/meson_parent/* "$(dirname "$0")"/consumer/{main.c,main.cpp,want_version.h} "$parent/"
ln -s "$src" "$parent/subprojects/vwarnc"

# runs PARENT_BUILD WHAT [ENV...]: both programs print their lines
runs() {
	local build=$1 what=$2 prog lang
	shift 2
	for prog in app_c app_cxx; do
		lang=C
		[ $prog = app_cxx ] && lang=C++
		check "$what: $prog prints its warnings" "$(line $prog $lang)" \
		    "$(env "$@" "${emulator[@]}" "$build/$prog" 2>&1 >/dev/null | tr '\n' '|')"
	done
}

ran sub meson setup "${cross_args[@]}" --wrap-mode=nodownload --force-fallback-for=vwarnc \
    "$parent/sub" "$parent" && ran sub ninja -C "$parent/sub"
check "a parent builds with the library from its subprojects/, offline" 0 $?
runs "$parent/sub" "subproject"
readelf=readelf
[ -n "$cross" ] && readelf=$(sed -n "s/^readelf = '\(.*\)'$/\1/p" "$cross")
check "subproject: the programs link the static library" 0 \
    "$("$readelf" -dW "$parent/sub/app_c" "$parent/sub/app_cxx" | grep -c 'libvwarnc')"
DESTDIR=$work/stage meson install -C "$parent/sub" >"$work/install.log" 2>&1
check "subproject: installs nothing of the library" "" \
    "$(find "$work/stage" -type f 2>/dev/null | sed "s|^$work/stage||" | tr '\n' ' ')"

# An install, through pkg-config and through CMake's package.
ran install "$cmake" -S "$src" -B "$work/cmake" -DVWARNC_BUILD_TESTS=OFF -DVWARNC_BUILD_EXAMPLES=OFF \
    ${toolchain:+--toolchain "$(realpath "$toolchain")"} &&
    ran install "$cmake" --build "$work/cmake" &&
    ran install "$cmake" --install "$work/cmake" --prefix "$work/prefix"
check "the library installs" 0 $?
libdir=$(dirname "$(find "$work/prefix" -name vwarnc.pc)")/..
ran pc meson setup "${cross_args[@]}" -Dmethod=pkg-config -Dpkg_config_path="$libdir/pkgconfig" \
    "$parent/pc" "$parent" &&
    ran pc ninja -C "$parent/pc"
check "a parent builds with the install, found through pkg-config" 0 $?
runs "$parent/pc" "pkg-config" LD_LIBRARY_PATH="$libdir"
ran cm meson setup "${cross_args[@]}" -Dmethod=cmake -Dcmake_prefix_path="$work/prefix" \
    "$parent/cm" "$parent" &&
    ran cm ninja -C "$parent/cm"
check "a parent builds with the install, found through CMake" 0 $?
runs "$parent/cm" "cmake" LD_LIBRARY_PATH="$libdir"
finish
