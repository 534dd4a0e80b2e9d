#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# consumer_test.sh: programs built against a clean install, as users build them.
#
#   consumer_test.sh CMAKE READELF BUILD_DIR CONSUMER_DIR CC CXX STATIC SHARED CONFIG
#                    [TOOLCHAIN [EMULATOR...]]
#
# Installs BUILD_DIR (its configuration CONFIG, if not "") into a fresh
# prefix and moves the tree elsewhere, then builds a C and a C++ program
# through pkg-config and through find_package, linked statically where
# STATIC is ON and dynamically where SHARED is ON, and runs each (under
# EMULATOR, if given).  Each program checks, by #if, that the header's
# version macros are the version that pkg-config or find_package found.  CXX "-": the
# target has no C++ standard library, and the C++ programs are left out.
set -u
# A caller's own search paths would find another install before this one.
unset PKG_CONFIG_PATH CMAKE_PREFIX_PATH
cmake=$1 readelf=$2 build=$3 src=$4 cc=$5 cxx=$6 static=$7 shared=$8 config=$9
toolchain=${10:-}
shift $(($# < 10 ? $# : 10))
emulator=("$@")
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"

run() {	# run PROGRAM LANGUAGE static|shared: its warnings, line for line, and
	# its exits by errc and verrc
	local prog=$1 lang=$2 kind=$3 name needed lines how status
	name=$(basename "$prog")
	lines="$name: from $lang: No such file or directory|$name: internal, from $lang: No such file or directory|$name: warnc, from $lang: No such file or directory|$name: and warnx|"
	if [ ! -x "$prog" ]; then
		check "$name was built" yes no
		return
	fi
	needed=$("$readelf" -dW "$prog" | grep -c 'NEEDED.*\[libvwarnc\.so\.1\]')
	check "$name is linked $kind" "$kind" "$([ "$needed" = 1 ] && echo shared || echo static)"
	if [ "$kind" = static ] && [ "$("$readelf" -lW "$prog" | grep -c INTERP)" = 0 ] &&
	    [ "$(basename "${emulator[0]:-}")" = qemu-alpha ]; then
		skip "running $name" "qemu-alpha segfaults on any static program (a static hello-world included)"
		return
	fi
	"${emulator[@]}" "$prog" 2>"$work/stderr" >/dev/null
	check "$name prints its warnings" "$lines" "$(tr '\n' '|' <"$work/stderr")"
	for how in errc:3 verrc:4; do
		"${emulator[@]}" "$prog" "${how%:*}" 2>"$work/stderr" >/dev/null
		status=$?
		check "$name ends by ${how%:*} with status ${how#*:}, after its line" \
		    "${how#*:} $lines$name: ${how%:*}, from $lang: No such file or directory|" \
		    "$status $(tr '\n' '|' <"$work/stderr")"
	done
}

# Installed to one prefix, used from another: nothing but the .pc file
# may name the first, and pkg-config is told the new one
# (--define-variable, which holds for a multiarch LIBDIR too, where
# --define-prefix would read a wrong one from the .pc file's folder).
staged=$work/installed
prefix=$work/moved
"$cmake" --install "$build" ${config:+--config "$config"} --prefix "$staged" >"$work/install.log" ||
    { cat "$work/install.log"; exit 1; }
mv "$staged" "$prefix"
check "the moved install names its first prefix in the .pc file alone" "vwarnc.pc" \
    "$(grep -rlF "$staged" "$prefix" | xargs -r -n1 basename)"
(cd "$prefix" && find . | sort)
pcdir=$(dirname "$(find "$prefix" -name vwarnc.pc)")
libdir=$(dirname "$(find "$prefix" -name 'libvwarnc.*' | head -1)")
pkgdir=$(dirname "$(find "$prefix" -name vwarncConfig.cmake)")

# pkg-config, seeing this install only.
export PKG_CONFIG_LIBDIR=$pcdir
pkg-config() {
	command pkg-config --define-variable=prefix="$prefix" "$@"
}
echo "pkg-config --cflags: $(pkg-config --cflags vwarnc)"
echo "pkg-config --libs: $(pkg-config --libs vwarnc)"
echo "pkg-config --static --libs: $(pkg-config --static --libs vwarnc)"
IFS=. read -r major minor patch <<<"$(pkg-config --modversion vwarnc)"
# Test code, with the warnings that the library's code gets.
want=(-Wall -Wextra -DWANT_MAJOR="$major" -DWANT_MINOR="$minor" -DWANT_PATCH="$patch")
# pkg-config's flags as words, its escaped blanks kept inside them.
cflags=() libs=() static_libs=()
eval "cflags=($(pkg-config --cflags vwarnc))"
eval "libs=($(pkg-config --libs vwarnc))"
eval "static_libs=($(pkg-config --static --libs vwarnc))"
mkdir "$work/pc"
langs="C C++"
[ "$cxx" = - ] && langs=C
for lang in $langs; do
	if [ "$lang" = C ]; then compiler=$cc main=main.c tag=c; else compiler=$cxx main=main.cpp tag=cxx; fi
	if [ "$static" = ON ]; then
		$compiler -static "${want[@]}" "${cflags[@]}" "$src/$main" \
		    "${static_libs[@]}" -o "$work/pc/pc_${tag}_static"
		run "$work/pc/pc_${tag}_static" "$lang" static
	fi
	if [ "$shared" = ON ]; then
		$compiler "${want[@]}" "${cflags[@]}" "$src/$main" \
		    "${libs[@]}" -Wl,-rpath,"$libdir" \
		    -o "$work/pc/pc_${tag}_shared"
		run "$work/pc/pc_${tag}_shared" "$lang" shared
	fi
done

# find_package, once for a C-only project and once for C and C++.
cxx_choices="OFF ON" compilers=(-DCMAKE_C_COMPILER="$cc" -DCMAKE_CXX_COMPILER="$cxx")
[ "$cxx" = - ] && cxx_choices=OFF compilers=(-DCMAKE_C_COMPILER="$cc")
for cxx_too in $cxx_choices; do
	bin=$work/cmake-$cxx_too
	"$cmake" -S "$src" -B "$bin" -DCMAKE_BUILD_TYPE=Release \
	    ${toolchain:+--toolchain "$toolchain"} -Dvwarnc_DIR="$pkgdir" \
	    -DWITH_CXX="$cxx_too" -DWITH_STATIC="$static" -DWITH_SHARED="$shared" \
	    "${compilers[@]}" >"$work/configure.log" 2>&1 ||
	    { cat "$work/configure.log"; check "find_package project configures" yes no; continue; }
	"$cmake" --build "$bin" >"$work/build.log" 2>&1 || cat "$work/build.log"
	langs=C
	[ "$cxx_too" = ON ] && langs="C C++"
	for lang in $langs; do
		tag=c
		[ "$lang" = C++ ] && tag=cxx
		[ "$static" = ON ] && run "$bin/cmake_${tag}_static" "$lang" static
		# vwarnc::vwarnc: the shared library, or the static one where it is alone.
		if [ "$shared" = ON ]; then
			run "$bin/cmake_${tag}_shared" "$lang" shared
		else
			run "$bin/cmake_${tag}_default" "$lang" static
		fi
	done
done

# The install after a distribution's policy removed the archive, or with
# one kind alone.
if [ -z "$toolchain" ]; then
	has=both
	[ "$static" = ON ] || has=shared
	[ "$shared" = ON ] || has=static
	bash "$(dirname "$0")/kind_removed_check.sh" "$cmake" "$cc" "$src" "$prefix" "$has" \
	    >"$work/kind.log" 2>&1
	status=$?
	[ $status -eq 0 ] || grep -A2 '^FAIL' "$work/kind.log"
	check "the CMake package with the $([ $has = both ] && echo "archive removed" || echo "$has library alone"): $(grep -c '^ok: ' "$work/kind.log") checks" \
	    0 $status
fi

# What the package refuses: another major version, a component it lacks.
mkdir "$work/probe"
printf 'cmake_minimum_required(VERSION 3.25)\nproject(probe NONE)\nfind_package(vwarnc ${WANT} CONFIG REQUIRED ${ALSO})\n' \
    >"$work/probe/CMakeLists.txt"
probe() {	# probe WANT [ALSO]: configures, or "refused", with the package's reason
	"$cmake" -S "$work/probe" -B "$work/probe/build-$1-${2:-}" -Dvwarnc_DIR="$pkgdir" \
	    -DWANT="$1" -DALSO="${2:-}" >"$work/probe.log" 2>&1 && { echo configures; return; }
	echo "refused$(tr -s ' \n' '  ' <"$work/probe.log" |
	    sed -n 's/.*Reason given by package: \(.*\) -- Configuring incomplete.*/: \1/p')"
}
check "find_package(vwarnc 1.0) is accepted" configures "$(probe 1.0)"
check "find_package(vwarnc 0.9) is refused: another major version" refused "$(probe 0.9 | cut -d: -f1)"
check "find_package(vwarnc 2) is refused: another major version" refused "$(probe 2 | cut -d: -f1)"
# A misspelt component is named as such, asked for or optional.
for ask in COMPONENTS OPTIONAL_COMPONENTS; do
	check "find_package(vwarnc 1 $ask bogus) is refused, naming the component" \
	    "refused: vwarnc: no component 'bogus': the components are static and shared" \
	    "$(probe 1 "$ask;bogus")"
done

finish
