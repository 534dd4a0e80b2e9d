#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# subproject_test.sh: a parent project builds the library as its own part,
# through add_subdirectory and through FetchContent, installs its program,
# and the installed program runs.
#
#   subproject_test.sh CMAKE SOURCE_DIR PARENTS_DIR CC CXX
set -u
cmake=$1 src=$2 parents=$3 cc=$4 cxx=$5
version=$("$src/scripts/version.sh") || exit 1
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"

# parent NAME FOLDER CMAKE-ARGS...: configure, build and install into
# $work/NAME/prefix; fails the check if any step fails.
parent() {
	local name=$1 folder=$2 bin=$work/$1/build
	shift 2
	cache_query "$bin"
	{ "$cmake" -S "$parents/$folder" -B "$bin" -DCMAKE_C_COMPILER="$cc" \
	    -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_INSTALL_PREFIX="$work/$name/prefix" "$@" &&
	    "$cmake" --build "$bin" && "$cmake" --install "$bin"; } >"$work/$name.log" 2>&1
	local status=$?
	[ $status -eq 0 ] || tail -30 "$work/$name.log"
	check "$name: configures, builds and installs" 0 $status
}

ran() {	# ran NAME: what its installed program printed
	"$work/$1/prefix/bin/app" 2>&1
}

installed() {	# installed NAME: every file and link in its prefix
	(cd "$work/$1/prefix" && find . ! -type d | sed 's|^\./||' | sort | tr '\n' ' ')
}

libraries() {	# libraries NAME: the library files in its build tree and prefix
	find "$work/$1" -name 'libvwarnc*' -printf '%P\n' | sed 's|.*/||' | sort -u | tr '\n' ' '
}

line="app: from the parent: No such file or directory"

parent add_subdirectory add_subdirectory -DVWARNC_SOURCE="$src"
check "add_subdirectory: the installed program runs" "$line" "$(ran add_subdirectory)"
check "add_subdirectory: only the static library is built, and nothing is installed" \
    "libvwarnc.a " "$(libraries add_subdirectory)"
check "add_subdirectory: the parent's prefix holds its program alone" "bin/app " \
    "$(installed add_subdirectory)"
check "the library's configure checks keep to its own names in the parent's cache" "" \
    "$(cache_entries "$cmake" "$work/add_subdirectory/build" '^[A-Za-z_]*GETPROGNAME' |
	grep -v '^VWARNC_' | tr '\n' ' ')"

parent fetchcontent fetchcontent -DFETCHCONTENT_SOURCE_DIR_VWARNC="$src"
check "FetchContent: the installed program runs" "$line" "$(ran fetchcontent)"
check "FetchContent: only the static library is built" "libvwarnc.a " "$(libraries fetchcontent)"
check "FetchContent: the parent's prefix holds its program alone" "bin/app " \
    "$(installed fetchcontent)"

# Asked for shared libraries, the parent gets the shared one, installed
# beside its program.
parent shared add_subdirectory -DVWARNC_SOURCE="$src" -DBUILD_SHARED_LIBS=ON \
    -DCMAKE_INSTALL_RPATH="$work/shared/prefix/lib"
check "BUILD_SHARED_LIBS: the installed program runs" "$line" "$(ran shared)"
check "BUILD_SHARED_LIBS: the program links the installed shared library" \
    "$work/shared/prefix/lib/libvwarnc.so.1" \
    "$(ldd "$work/shared/prefix/bin/app" | awk '$1 == "libvwarnc.so.1" { print $3 }')"
check "BUILD_SHARED_LIBS: no static library is built" "" \
    "$(libraries shared | tr ' ' '\n' | grep -F 'libvwarnc.a')"
# The program, and the library installed whole beside it, as a shared
# library that others may build against.
check "BUILD_SHARED_LIBS: the parent's prefix holds its program and the library" \
    "bin/app include/vwarnc.h include/vwarnc/err.h include/vwarnc/err_overlay.h \
lib/cmake/vwarnc/vwarnc-shared-targets-noconfig.cmake lib/cmake/vwarnc/vwarnc-shared-targets.cmake \
lib/cmake/vwarnc/vwarncConfig.cmake lib/cmake/vwarnc/vwarncConfigVersion.cmake lib/libvwarnc.so lib/libvwarnc.so.1 \
lib/libvwarnc.so.$version lib/pkgconfig/vwarnc.pc share/doc/vwarnc/LICENSE \
share/man/man3/_vwarnc.3 share/man/man3/errc.3 share/man/man3/verrc.3 share/man/man3/vwarnc.3 \
share/man/man3/warnc.3 " "$(installed shared)"

# What the parent installed of the library is a package that loads.
"$cmake" -S "$(dirname "$0")/consumer" -B "$work/shared-consumer" -DWITH_STATIC=OFF \
    -DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx" \
    -Dvwarnc_DIR="$work/shared/prefix/lib/cmake/vwarnc" >"$work/shared-consumer.log" 2>&1 &&
    "$cmake" --build "$work/shared-consumer" >>"$work/shared-consumer.log" 2>&1
status=$?
[ $status -eq 0 ] || tail -20 "$work/shared-consumer.log"
check "BUILD_SHARED_LIBS: find_package builds a program against the parent's install" 0 $status

# A parent that exports itself needs the library in an export set too:
# VWARNC_INSTALL=ON puts it there, and installs it with the parent.
"$cmake" -S "$parents/exporting" -B "$work/exporting-off" -DCMAKE_C_COMPILER="$cc" \
    -DCMAKE_CXX_COMPILER="$cxx" -DFETCHCONTENT_SOURCE_DIR_VWARNC="$src" >"$work/exporting-off.log" 2>&1
check "a parent that exports itself is told which target lacks an export set" 1 \
    "$(grep -c 'requires target "vwarnc_static" that is not in any export set' "$work/exporting-off.log")"
parent exporting exporting -DFETCHCONTENT_SOURCE_DIR_VWARNC="$src" -DVWARNC_INSTALL=ON
check "VWARNC_INSTALL=ON: the exporting parent installs its package and the library's" \
    "include/vwarnc.h lib/cmake/parent/parent-targets.cmake lib/cmake/vwarnc/vwarnc-static-targets.cmake lib/cmake/vwarnc/vwarncConfig.cmake lib/libparentlib.a lib/libvwarnc.a" \
    "$(installed exporting | tr ' ' '\n' | grep -E '^(include/vwarnc\.h|lib/cmake/[a-z]+/([a-z-]+-targets|[a-z]+Config)\.cmake|lib/lib.*\.a)$' | tr '\n' ' ' | sed 's/ $//')"

finish
