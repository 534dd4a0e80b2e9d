#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# kind_removed_check.sh: the CMake package of an install from which a
# distribution's policy removed a library (Arch's !staticlibs, many RPM
# recipes: the archive), or that holds one kind alone.
#
#   kind_removed_check.sh CMAKE CC CONSUMER_DIR PREFIX HAS
#
# HAS is what PREFIX holds: "both", "static" or "shared".  With both, a
# copy of PREFIX without libvwarnc.a is tried; otherwise PREFIX itself.
# find_package(vwarnc) works and vwarnc::vwarnc links what is there; a
# project that asks for the missing kind, as a component or by its
# target, is refused, and the message names that library.
set -u
cmake=$1 cc=$2 consumer=$3 prefix=$4 has=$5
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"

if [ "$has" = both ]; then
	cp -a "$prefix" "$work/prefix"
	prefix=$work/prefix
	find "$prefix" -name libvwarnc.a -delete
	has=shared
fi
pkgdir=$(dirname "$(find "$prefix" -name vwarncConfig.cmake)")
case $has in
shared) missing=static file=libvwarnc.a ;;
*) missing=shared file="libvwarnc.so.*" ;;
esac

configure() {	# configure NAME SOURCE [ARG...]: configure's status; its log in $work/NAME.log
	local name=$1 source=$2
	shift 2
	"$cmake" -S "$source" -B "$work/$name" -DCMAKE_C_COMPILER="$cc" -Dvwarnc_DIR="$pkgdir" "$@" \
	    >"$work/$name.log" 2>&1
}

# The consumer's programs of vwarnc::vwarnc, C alone.
configure consumer "$consumer" -DWITH_CXX=OFF -DWITH_STATIC=OFF \
    -DWITH_SHARED="$([ "$has" = shared ] && echo ON || echo OFF)" &&
    "$cmake" --build "$work/consumer" >>"$work/consumer.log" 2>&1
status=$?
[ $status -eq 0 ] || tail -20 "$work/consumer.log"
check "$missing library absent: find_package(vwarnc) builds vwarnc::vwarnc's program" 0 $status
program=$(find "$work/consumer" -maxdepth 1 -name 'cmake_c_*' -type f)
check "$missing library absent: the program links the $has library" \
    "$([ "$has" = shared ] && echo 1 || echo 0)" \
    "$(readelf -dW "$program" 2>/dev/null | grep -c 'NEEDED.*\[libvwarnc\.so\.1\]')"

# refused NAME BODY [SUB-BODY]: configure fails; its message, from the
# first "vwarnc: " to the folder named (SUB-BODY: a subfolder's
# CMakeLists.txt, which BODY adds)
refused() {
	mkdir -p "$work/$1-src/sub"
	printf 'cmake_minimum_required(VERSION 3.25)\nproject(probe C)\n%s\n' "$2" >"$work/$1-src/CMakeLists.txt"
	printf '%s\n' "${3:-}" >"$work/$1-src/sub/CMakeLists.txt"
	printf 'int main(void) { return 0; }\n' >"$work/$1-src/main.c"
	if configure "$1" "$work/$1-src"; then
		echo configured
	else
		tr -s ' \n' '  ' <"$work/$1.log" | grep -o 'vwarnc: [^;]*is not installed in [^ ;]*' | head -1
	fi
}
libdir=$(realpath "$pkgdir/../..")
check "find_package(vwarnc COMPONENTS $missing): refused, naming the library" \
    "vwarnc: the $missing library ($file) is not installed in $libdir" \
    "$(refused component "find_package(vwarnc CONFIG REQUIRED COMPONENTS $missing)" |
	sed "s/libvwarnc\.so\.[0-9.]*)/libvwarnc.so.*)/")"
if [ "$missing" = static ]; then
	check "vwarnc::vwarnc_static linked in a subfolder: refused, naming the library" \
	    "vwarnc: app links vwarnc::vwarnc_static, but the static library ($file) is not installed in $libdir" \
	    "$(refused target "find_package(vwarnc CONFIG REQUIRED)
add_subdirectory(sub)" "add_executable(app ../main.c)
target_link_libraries(app PRIVATE vwarnc::vwarnc_static)")"
fi
finish
