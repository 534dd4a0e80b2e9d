#!/bin/bash
# SPDX-License-Identifier: MIT
# package_test.sh: the Debian packages installed for real, used, and purged.
#
#   package_test.sh DEB_DIR     (as root; DEB_DIR as scripts/package.sh leaves it)
#
# Installs libvwarnc1 and libvwarnc-dev with dpkg, builds a C program
# through pkg-config and a CMake project through find_package against the
# system install, runs both, purges the packages and checks that nothing of
# them is left.
set -u
debs=$1
src=$(cd "$(dirname "$0")" && pwd)/consumer
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../common/check.sh"

if [ "$(id -u)" -ne 0 ]; then
	echo "error: installing packages needs root" >&2
	exit 1
fi
packages=(libvwarnc1 libvwarnc-dev)
files=("$debs"/libvwarnc1_*.deb "$debs"/libvwarnc-dev_*.deb)
installed() {	# the packages that dpkg knows as installed
	dpkg-query -W -f='${db:Status-Status} ${Package}\n' "${packages[@]}" 2>/dev/null |
	    awk '$1 == "installed" { print $2 }' | sort | tr '\n' ' '
}
# Packages that are there already are somebody's install: touch nothing.
if [ -n "$(installed)" ]; then
	echo "error: $(installed)already installed; this test installs and purges them," >&2
	echo "so it stops here and leaves them as they are.  To run it, first remove them:" >&2
	echo "  dpkg --purge ${packages[*]}" >&2
	exit 1
fi

# What holds the two packages together, which lintian does not check.
version=$(dpkg-deb -f "${files[0]}" Version)
check "libvwarnc-dev depends on libvwarnc1 of its own version" "libvwarnc1 (= $version)" \
    "$(dpkg-deb -f "${files[1]}" Depends | tr ',' '\n' | sed 's/^ *//' | grep '^libvwarnc1\b')"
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
	check "$name carries the module's revision" 1 \
	    "$(ident -q "$f" | grep -cE '^ *\$Id: vwarnc\.cpp,v 1\.[0-9]+ [0-9]{4}(/[0-9]{2}){2} [0-9]{2}(:[0-9]{2}){2} [^ ]+ (Exp|Mod) \$$')"
	check "$name: the revision lies in a section that is not loaded" ".ident -" \
	    "$(readelf -SW "$f" | sed -n 's/^ *\[ *[0-9]*\] //p' |
		awk '$1 == ".ident" { print $1, ($7 ~ /A/ ? "A" : "-") }' | sort -u)"
	# An archive keeps its symbol table: programs link through it.
	stripped='comment|debug_[a-z]+|note'
	[ "$name" = libvwarnc.a ] || stripped="$stripped|symtab"
	check "$name is stripped of what Debian strips" "" \
	    "$(readelf -SW "$f" | grep -oE " \.($stripped) " | sort -u | tr -d ' ' | tr '\n' ' ')"
done

expected() {	# the program's warnings, as one line
	echo "$1: from $2: No such file or directory|$1: internal, from $2: No such file or directory|$1: and the host's warnx|"
}
IFS=. read -r major minor patch <<<"$(pkg-config --modversion vwarnc)"
# shellcheck disable=SC2046
cc -DWANT_MAJOR="$major" -DWANT_MINOR="$minor" -DWANT_PATCH="$patch" \
    $(pkg-config --cflags vwarnc) "$src/main.c" $(pkg-config --libs vwarnc) -o "$work/pc_app"
echo "pkg-config --cflags --libs: $(pkg-config --cflags --libs vwarnc)"
# /lib may be a link to /usr/lib: compare where the paths lead.
check "the pkg-config program loads the system's shared library" \
    "$(readlink -f "/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/libvwarnc.so.1")" \
    "$(ldd "$work/pc_app" | awk '$1 == "libvwarnc.so.1" { print $3 }' | xargs -r readlink -f)"
check "the pkg-config program prints its warnings" "$(expected pc_app C)" \
    "$("$work/pc_app" 2>&1 >/dev/null | tr '\n' '|')"

cmake -S "$src" -B "$work/cmake" -DCMAKE_BUILD_TYPE=Release >"$work/cmake.log" 2>&1 &&
    cmake --build "$work/cmake" >>"$work/cmake.log" 2>&1 || cat "$work/cmake.log"
for prog in cmake_c_shared cmake_c_static cmake_cxx_shared cmake_cxx_static; do
	lang=C
	[ "${prog#cmake_cxx}" != "$prog" ] && lang=C++
	check "the find_package program $prog prints its warnings" "$(expected "$prog" $lang)" \
	    "$("$work/cmake/$prog" 2>&1 >/dev/null | tr '\n' '|')"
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
