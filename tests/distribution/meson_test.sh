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
trap remove_work EXIT
[ -n "${KEEP:-}" ] && trap - EXIT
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
ran lib meson setup --fatal-meson-warnings "${cross_args[@]}" -Ddefault_library=both "$work/lib" "$src" &&
    ran lib ninja -C "$work/lib"
check "the Meson build builds" 0 $?
meson test -C "$work/lib" --print-errorlogs >"$work/test.log" 2>&1
status=$?
# Every test that the build defines (meson introspect) ran and passed,
# as meson test's JSON log records each.
defined=$(meson introspect --tests "$work/lib" |
    python3 -c 'import json, sys; print("\n".join(sorted(t["name"] + " OK" for t in json.load(sys.stdin))))')
results=$(python3 -c 'import json, sys; print("\n".join(sorted(json.loads(l)["name"] + " " + json.loads(l)["result"] for l in open(sys.argv[1]))))' \
    "$work/lib/meson-logs/testlog.json")
echo "$results"
check "meson test: every test of the Meson build passes (the C runner, the object checks)" \
    "0 $defined" "$status $results"
check "meson test: the build defines tests" yes "$([ -n "$defined" ] && echo yes)"
[ $status -eq 0 ] || tail -60 "$work/test.log"
# Run, not dry-run: git commands elsewhere in the checkout may rewrite
# .git/index, after which the revision step runs again and, its output
# the same, ninja's restat leaves everything after it alone.
check "a build with nothing changed compiles and links nothing" "" \
    "$(ninja -C "$work/lib" | grep -E 'Compiling|Linking')"
if [ -z "$cross" ]; then
	# meson devenv runs the host's programs: natively only.
	check "meson devenv: pkg-config finds the uninstalled library" "$("$src/scripts/version.sh")" \
	    "$(meson devenv -C "$work/lib" pkg-config --modversion vwarnc 2>&1)"
	# Link-time optimization: the module's objects stay machine code.
	for compiler in gcc clang; do
		cxx=g++
		[ $compiler = clang ] && cxx=clang++
		command -v $compiler >/dev/null || continue
		ran lto-$compiler env CC=$compiler CXX=$cxx meson setup --fatal-meson-warnings -Db_lto=true "$work/lto-$compiler" "$src" &&
		    ran lto-$compiler ninja -C "$work/lto-$compiler" &&
		    ran lto-$compiler meson test -C "$work/lto-$compiler" --print-errorlogs
		check "b_lto=true, $compiler: builds, and meson test passes" 0 $?
	done

	# meson install lays out what cmake --install does, for both libraries;
	# the CMake install is made below, in the same layout.
	ran both meson setup --fatal-meson-warnings -Ddefault_library=both --prefix=/usr --libdir=lib "$work/both" "$src" &&
	    ran both ninja -C "$work/both" &&
	    DESTDIR=$work/meson-install ran both meson install -C "$work/both" --quiet
	check "meson install of both libraries" 0 $?
	# default_library=shared, as Fedora's %meson passes it, installs the
	# shared library alone, though the tests build an archive for themselves.
	ran shared meson setup --fatal-meson-warnings -Ddefault_library=shared --prefix=/usr --libdir=lib "$work/shared" "$src" &&
	    ran shared ninja -C "$work/shared" &&
	    DESTDIR=$work/shared-install ran shared meson install -C "$work/shared" --quiet
	check "meson install, default_library=shared: the shared library alone" \
	    "libvwarnc.so libvwarnc.so.1 libvwarnc.so.$("$src/scripts/version.sh")" \
	    "$(cd "$work/shared-install" 2>/dev/null && find . \( -type f -o -type l \) -name 'libvwarnc*' | sed 's|.*/||' | sort | tr '\n' ' ' | sed 's/ $//')"
	bash "$(dirname "$0")/kind_removed_check.sh" "$cmake" cc "$(dirname "$0")/consumer" \
	    "$work/meson-install/usr" both >"$work/kind.log" 2>&1
	status=$?
	[ $status -eq 0 ] || grep -A2 '^FAIL' "$work/kind.log"
	check "the Meson install's CMake package with the archive removed: $(grep -c '^ok: ' "$work/kind.log") checks" \
	    0 $status
	# The default, multiarch libdir: pkg-config resolves the install's folders.
	DESTDIR=$work/lib-install ran lib meson install -C "$work/lib" --quiet
	pc=$(find "$work/lib-install" -name vwarnc.pc)
	check "the Meson install's .pc file, in $(dirname "${pc#"$work/lib-install"}"), names the install's folders" \
	    "-I/usr/local/include/vwarnc -I/usr/local/include -L/usr/local/$(meson introspect --buildoptions "$work/lib" |
		python3 -c 'import json,sys; print(next(o["value"] for o in json.load(sys.stdin) if o["name"] == "libdir"))') -lvwarnc" \
	    "$(PKG_CONFIG_LIBDIR=$(dirname "$pc") pkg-config --cflags --libs vwarnc | sed 's/ $//')"
	check "meson install lays out the licence" yes \
	    "$(cmp -s "$src/LICENSE" "$work/lib-install/usr/local/share/doc/vwarnc/LICENSE" && echo yes)"
	# An absolute libdir outside the prefix is named as it is.
	ran abs meson setup --fatal-meson-warnings --prefix=/opt/vw --libdir=/srv/vw/lib "$work/abs" "$src" &&
	    ran abs ninja -C "$work/abs" && DESTDIR=$work/abs-install ran abs meson install -C "$work/abs" --quiet
	check "--libdir outside the prefix: the .pc file names it" "prefix=/opt/vw|libdir=/srv/vw/lib|" \
	    "$(grep -E '^(prefix|libdir)=' "$work/abs-install/srv/vw/lib/pkgconfig/vwarnc.pc" | tr '\n' '|')"
fi

line() {	# line NAME LANGUAGE: the warnings that the program prints
	echo "$1: from $2: No such file or directory|$1: internal, from $2: No such file or directory|$1: warnc, from $2: No such file or directory|$1: and warnx|"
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

readelf=readelf
# The cross file's readelf, read as the INI file that it is.
[ -n "$cross" ] && readelf=$(python3 -c 'import ast, configparser, sys
c = configparser.ConfigParser(); c.read(sys.argv[1]); print(ast.literal_eval(c["binaries"]["readelf"]))' "$cross")
# The parent's options decide what the subproject builds and installs.  A
# row: a name, the parent's options, the library that the programs link,
# and what the install holds of it.
n=0
while IFS='|' read -r name options links installs; do
	n=$((n + 1))
	read -ra opts <<<"$options"
	ran sub$n meson setup --fatal-meson-warnings "${cross_args[@]}" --wrap-mode=nodownload --force-fallback-for=vwarnc \
	    "${opts[@]}" "$parent/sub$n" "$parent" && ran sub$n ninja -C "$parent/sub$n"
	check "subproject, $name: the parent builds, offline" 0 $?
	runs "$parent/sub$n" "subproject, $name" LD_LIBRARY_PATH="$parent/sub$n/subprojects/vwarnc"
	check "subproject, $name: the programs link the $links library" \
	    "$([ "$links" = shared ] && echo 2 || echo 0)" \
	    "$("$readelf" -dW "$parent/sub$n/app_c" "$parent/sub$n/app_cxx" | grep -c 'NEEDED.*libvwarnc')"
	DESTDIR=$work/stage$n meson install -C "$parent/sub$n" >"$work/install$n.log" 2>&1
	check "subproject, $name: installs $installs" "$installs" \
	    "$(cd "$work/stage$n" 2>/dev/null && find . \( -type f -o -type l \) -name 'libvwarnc*' | sed 's|.*/||' | sort | tr '\n' ' ' | sed 's/ $//')"
done <<ROWS
the parent's default_library=static|-Ddefault_library=static|static|
the parent's C++98 (-Dcpp_std=c++98)|-Dcpp_std=c++98|shared|libvwarnc.so libvwarnc.so.1 libvwarnc.so.$("$src/scripts/version.sh")
the parent's default (shared)||shared|libvwarnc.so libvwarnc.so.1 libvwarnc.so.$("$src/scripts/version.sh")
vwarnc:default_library=static under a shared parent|-Ddefault_library=shared -Dvwarnc:default_library=static|static|
both, a bare dependency()|-Ddefault_library=both|shared|libvwarnc.a libvwarnc.so libvwarnc.so.1 libvwarnc.so.$("$src/scripts/version.sh")
both, static: true|-Ddefault_library=both -Dstatic=true|static|libvwarnc.a libvwarnc.so libvwarnc.so.1 libvwarnc.so.$("$src/scripts/version.sh")
both, static: false|-Ddefault_library=both -Dstatic=false|shared|libvwarnc.a libvwarnc.so libvwarnc.so.1 libvwarnc.so.$("$src/scripts/version.sh")
ROWS

# An install, through pkg-config and through CMake's package.
ran install "$cmake" -S "$src" -B "$work/cmake" -DVWARNC_BUILD_TESTS=OFF -DVWARNC_BUILD_EXAMPLES=OFF \
    ${toolchain:+--toolchain "$(realpath "$toolchain")"} &&
    ran install "$cmake" --build "$work/cmake" &&
    ran install "$cmake" --install "$work/cmake" --prefix "$work/prefix"
check "the library installs" 0 $?
if [ -z "$cross" ]; then
	check "meson install lays out every file that cmake --install does" "" \
	    "$(diff <(cd "$work/prefix" && find . \( -type f -o -type l \) | sort) \
		<(cd "$work/meson-install/usr" && find . \( -type f -o -type l \) | sort))"
	# pkg-config reads the Meson-made .pc file as the CMake-made one.
	check "the Meson install's .pc file gives what the CMake install's does" \
	    "$(PKG_CONFIG_LIBDIR=$work/prefix/lib/pkgconfig pkg-config --define-variable=prefix=/usr --cflags --libs vwarnc)" \
	    "$(PKG_CONFIG_LIBDIR=$work/meson-install/usr/lib/pkgconfig pkg-config --cflags --libs vwarnc)"
	cm_meson=$work/cm-meson
	ran cmm meson setup --fatal-meson-warnings -Dmethod=cmake -Dcmake_prefix_path="$work/meson-install/usr" "$cm_meson" "$parent" &&
	    ran cmm ninja -C "$cm_meson"
	check "a parent builds with the Meson-made install, found through CMake" 0 $?
	runs "$cm_meson" "cmake, Meson-made install" LD_LIBRARY_PATH="$work/meson-install/usr/lib"
fi
libdir=$(dirname "$(find "$work/prefix" -name vwarnc.pc)")/..
ran pc meson setup --fatal-meson-warnings "${cross_args[@]}" -Dmethod=pkg-config -Dpkg_config_path="$libdir/pkgconfig" \
    "$parent/pc" "$parent" &&
    ran pc ninja -C "$parent/pc"
check "a parent builds with the install, found through pkg-config" 0 $?
runs "$parent/pc" "pkg-config" LD_LIBRARY_PATH="$libdir"
ran cm meson setup --fatal-meson-warnings "${cross_args[@]}" -Dmethod=cmake -Dcmake_prefix_path="$work/prefix" \
    "$parent/cm" "$parent" &&
    ran cm ninja -C "$parent/cm"
check "a parent builds with the install, found through CMake" 0 $?
runs "$parent/cm" "cmake" LD_LIBRARY_PATH="$libdir"
finish
