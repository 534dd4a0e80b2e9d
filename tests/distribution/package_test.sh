#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# package_test.sh: the Debian packages installed for real, and purged:
# what autopkgtest (debian/tests, run by autopkgtest.sh) cannot see.
#
#   package_test.sh DEB_DIR     (as root; DEB_DIR as scripts/package.sh leaves it)
#
# Checks what holds the two packages together, installs them with dpkg,
# checks the installed binaries, purges the packages and checks that
# nothing of them is left.  It touches nothing when DEB_DIR is missing,
# is an option or lacks a package, or when the packages are installed.
set -u
# shellcheck source=tests/distribution/packages.sh
. "$(dirname "$0")/packages.sh"
deb_dir "tests/distribution/package_test.sh DEB_DIR    (as root)" "$@"
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"
untouched_or_stop

# What holds the two packages together, which lintian does not check.
version=$(dpkg-deb -f "${files[0]}" Version)
check "libvwarnc-dev depends on libvwarnc1 of its own version" "libvwarnc1 (= $version)" \
    "$(dpkg-deb -f "${files[1]}" Depends | tr ',' '\n' | sed 's/^ *//' | grep '^libvwarnc1\b')"
check "libvwarnc-dev suggests manpages-dev, for the pages that the manual refers to" \
    manpages-dev "$(dpkg-deb -f "${files[1]}" Suggests)"
check "the symbols file names the package that builds against it" \
    "* Build-Depends-Package: libvwarnc-dev" \
    "$(dpkg-deb -I "${files[0]}" symbols | grep '^\* ')"

check "the debug symbols come in a package of their own" 1 \
    "$(find "$debs" -maxdepth 1 -name 'libvwarnc1-dbgsym_*.deb' | wc -l)"

dpkg -i "${files[@]}" >"$work/dpkg.log" 2>&1 || cat "$work/dpkg.log"
check "dpkg installs both" "libvwarnc-dev libvwarnc1 " "$(installed)"

# The installed binaries keep the module's revision, and nothing else of
# what Debian strips: no symbol table or debug sections in the shared
# library, no debug sections in the archive, no .comment in either.
libdir=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)
# A native package: its version is the upstream one, the library's.
for f in "$libdir/libvwarnc.so.${version%-*}" "$libdir/libvwarnc.a"; do
	name=$(basename "$f")
	ident "$f"
	for routine in vwarnc warnc verrc errc; do
		check "$name carries the revision of $routine.cpp" 1 \
		    "$(ident -q "$f" | grep -cE "^ *\\\$Id: $routine\\.cpp,v 1\\.[0-9]+ [0-9]{4}(/[0-9]{2}){2} [0-9]{2}(:[0-9]{2}){2} [^ ]+ (Exp|Mod) \\\$\$")"
	done
	check "$name: the revision lies in a section that is not loaded" ".ident -" \
	    "$(readelf -SW "$f" | sed -n 's/^ *\[ *[0-9]*\] //p' |
		awk '$1 == ".ident" { print $1, ($7 ~ /A/ ? "A" : "-") }' | sort -u)"
	# An archive keeps its symbol table: programs link through it.
	stripped='comment|debug_[a-z]+|note'
	[ "$name" = libvwarnc.a ] || stripped="$stripped|symtab"
	check "$name is stripped of what Debian strips" "" \
	    "$(readelf -SW "$f" | grep -oE " \.($stripped) " | sort -u | tr -d ' ' | tr '\n' ' ')"
done

# Programs of the headers in /usr, as the packages lay them out: each way
# of including them, with gcc and clang, with pkg-config's flags and with
# CMake's package.  A table: the lines that the program includes.
mkdir -p "$work/overlay"
n=0
while read -r includes; do
	n=$((n + 1))
	for inc in $includes; do
		echo "#include $inc"
	done >"$work/overlay/$n.c"
	printf 'void f(va_list ap) { warnx("x"); vwarnc(1, 0, ap); }\n' >>"$work/overlay/$n.c"
done <<'ROWS'
<vwarnc/err.h>
<err.h>
<vwarnc/err.h> <err.h>
<err.h> <vwarnc/err.h>
<vwarnc/err.h> <vwarnc/err.h>
ROWS
cat >"$work/overlay/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(overlay C)
find_package(vwarnc 1 CONFIG REQUIRED)
file(GLOB sources ${CMAKE_SOURCE_DIR}/*.c)
add_library(overlay OBJECT ${sources})
target_link_libraries(overlay PRIVATE vwarnc::vwarnc)
CMAKE
for compiler in gcc clang; do
	if ! command -v $compiler >/dev/null; then
		skip "$compiler: the headers in /usr" "$compiler is not installed"
		continue
	fi
	failed=$(for f in "$work"/overlay/*.c; do
		# shellcheck disable=SC2046 # pkg-config's flags, as users split them
		$compiler -Wall -Werror -fsyntax-only $(pkg-config --cflags vwarnc) "$f" >"$work/cc.log" 2>&1 ||
		    { sed -n 1p "$f" | tr '\n' ' '; head -1 "$work/cc.log"; }
	done)
	check "$compiler, pkg-config's flags: every way of including the headers in /usr compiles" "" "$failed"
	rm -rf "$work/overlay/build"
	cmake -S "$work/overlay" -B "$work/overlay/build" -DCMAKE_C_COMPILER=$compiler \
	    -DCMAKE_C_FLAGS="-Wall -Werror" >"$work/cmake.log" 2>&1 &&
	    cmake --build "$work/overlay/build" >>"$work/cmake.log" 2>&1
	status=$?
	[ $status -eq 0 ] || grep -m3 'error' "$work/cmake.log"
	check "$compiler, find_package: every way of including the headers in /usr compiles" 0 $status
done

# What the packages put on the system, but the folders that others share.
shipped=$(for deb in "${files[@]}"; do dpkg-deb -c "$deb"; done |
    awk '{ print $6 }' | sed 's|^\./|/|; s|/$||' | sort -u)
dpkg --purge "${packages[@]}" >"$work/purge.log" 2>&1 || cat "$work/purge.log"
check "dpkg purges both" "" "$(installed)"
left=$(while read -r path; do
	[ -z "$path" ] && continue
	if [ -d "$path" ] && [ ! -L "$path" ]; then
		dpkg -S "$path" >/dev/null 2>&1 || echo "$path"
	elif [ -e "$path" ] || [ -L "$path" ]; then
		echo "$path"
	fi
done <<<"$shipped" | tr '\n' ' ')
check "nothing of them is left on the system" "" "$left"
check "dpkg no longer knows their files" "" \
    "$(dpkg-query -L "${packages[@]}" 2>/dev/null | grep -v '^$' | tr '\n' ' ')"

finish
