#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# install_test.sh: what an install lays out, component by component, and
# what the pkg-config file says of where it lies.
#
#   install_test.sh CMAKE BUILD_DIR STATIC SHARED LIBDIR INCLUDEDIR MANDIR LICENSEDIR CONFIG
#                   VERSION
#
# LICENSEDIR is where the licence goes ("": nowhere).  CONFIG is the
# configuration to install, as ctest -C or the build type
# names it ("Release", "None"; "" when none is set).
set -u
# A caller's own search paths would find another install before this one.
unset PKG_CONFIG_PATH CMAKE_PREFIX_PATH
cmake=$1 build=$2 static=$3 shared=$4 libdir=$5 includedir=$6 mandir=$7 licensedir=$8 config=$9
version=${10}
# The CMake package's per-configuration file is named after it.
file_config=$(tr '[:upper:]' '[:lower:]' <<<"${config:-noconfig}")
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"

# The files and links of a tree, relative to it; folders are not listed.
tree() {
	(cd "$1" && find . ! -type d | sed 's|^\./||' | sort)
}

install() {	# install PREFIX [--component NAME]: its manifest, prefix removed
	local prefix=$1 manifest
	shift
	"$cmake" --install "$build" ${config:+--config "$config"} --prefix "$prefix" "$@" >"$work/log" 2>&1 ||
	    cat "$work/log"
	manifest=$build/install_manifest${2:+_$2}.txt
	sed "s|^$prefix/||" "$manifest" | sort
}

runtime=""
dev="$includedir/vwarnc/err.h
$includedir/vwarnc/err_overlay.h
$includedir/vwarnc.h
$libdir/cmake/vwarnc/vwarncConfigVersion.cmake
$libdir/cmake/vwarnc/vwarncConfig.cmake
$libdir/pkgconfig/vwarnc.pc
$mandir/man3/_vwarnc.3
$mandir/man3/errc.3
$mandir/man3/verrc.3
$mandir/man3/vwarnc.3
$mandir/man3/warnc.3"
# Each kind with its own export file.
if [ "$static" = ON ]; then
	dev="$dev
$libdir/cmake/vwarnc/vwarnc-static-targets-$file_config.cmake
$libdir/cmake/vwarnc/vwarnc-static-targets.cmake
$libdir/libvwarnc.a"
fi
# The licence goes with the shared library, or with the static one alone.
licence=""
[ -z "$licensedir" ] || licence=$licensedir/LICENSE
if [ "$shared" = ON ]; then
	runtime="$libdir/libvwarnc.so.${version%%.*}
$libdir/libvwarnc.so.$version
$licence"
	dev="$dev
$libdir/cmake/vwarnc/vwarnc-shared-targets-$file_config.cmake
$libdir/cmake/vwarnc/vwarnc-shared-targets.cmake
$libdir/libvwarnc.so"
else
	dev="$dev
$licence"
fi
runtime=$(sed '/^$/d' <<<"$runtime")
dev=$(sed '/^$/d' <<<"$dev")
dev=$(sort <<<"$dev")
everything=$(printf '%s\n%s\n' "$runtime" "$dev" | sed '/^$/d' | sort)

manifest=$(install "$work/all")
check "an install lays out every file and link" "$everything" "$(tree "$work/all")"
check "the manifest lists every one of them, links included" "$everything" "$manifest"
[ -z "$licence" ] ||
    check "the licence is LICENSE" "" "$(cmp "$(dirname "$0")/../../LICENSE" "$work/all/$licence")"
for name in _vwarnc warnc verrc errc; do
	check "$name.3 is a link to vwarnc.3" vwarnc.3 \
	    "$(readlink "$work/all/$mandir/man3/$name.3")"
done
# pkg-config's paths, each resolved.
resolved() {	# resolved FLAG...: each -I and -L folder as realpath gives it
	local flag
	for flag; do
		case $flag in
		-[IL]*) printf '%s%s|' "${flag:0:2}" "$(realpath -m "${flag:2}")" ;;
		*) printf '%s|' "$flag" ;;
		esac
	done
}
if command -v pkg-config >/dev/null; then
	eval "set -- $(PKG_CONFIG_LIBDIR=$work/all/$libdir/pkgconfig pkg-config --cflags --libs vwarnc)"
	check "pkg-config's flags name the install's folders, the overlay's first" \
	    "-I$work/all/$includedir/vwarnc|-I$work/all/$includedir|-L$work/all/$libdir|-lvwarnc|" \
	    "$(resolved "$@")"
	check "the .pc file names the install's prefix, as written" "prefix=$work/all" \
	    "$(grep '^prefix=' "$work/all/$libdir/pkgconfig/vwarnc.pc")"
	check "pkg-config gives the project's version" "$version" \
	    "$(PKG_CONFIG_LIBDIR=$work/all/$libdir/pkgconfig pkg-config --modversion vwarnc)"
fi
# A prefix with a blank: pkg-config's output, split as a shell splits it
# (eval), names the folders whole.
if command -v pkg-config >/dev/null; then
	install "$work/with blank" >/dev/null
	eval "set -- $(PKG_CONFIG_LIBDIR="$work/with blank/$libdir/pkgconfig" pkg-config --cflags --libs vwarnc)"
	check "under a prefix with a blank, pkg-config's flags split whole" \
	    "-I$work/with blank/$includedir/vwarnc|-I$work/with blank/$includedir|-L$work/with blank/$libdir|-lvwarnc|" \
	    "$(resolved "$@")"
fi
# The same tree moved to another prefix with a blank: read with
# --define-prefix where the .pc lies two folders below the prefix, and
# with --define-variable, the blank escaped, in any layout.
if command -v pkg-config >/dev/null; then
	mv "$work/with blank" "$work/moved blank"
	moved="$work/moved\\ blank"    # the blank escaped, as pkgconf reads it
	want="-I$work/moved blank/$includedir/vwarnc|-I$work/moved blank/$includedir|-L$work/moved blank/$libdir|-lvwarnc|"
	if [ "$(dirname "$libdir")" = . ]; then
		eval "set -- $(PKG_CONFIG_LIBDIR="$work/moved blank/$libdir/pkgconfig" pkg-config --define-prefix --cflags --libs vwarnc)"
		check "a moved tree with a blank, read with --define-prefix: the flags split whole" \
		    "$want" "$(resolved "$@")"
	fi
	eval "set -- $(PKG_CONFIG_LIBDIR="$work/moved blank/$libdir/pkgconfig" pkg-config --define-variable=prefix="$moved" --cflags --libs vwarnc)"
	check "a moved tree with a blank, read with --define-variable, the blank escaped: the flags split whole" \
	    "$want" "$(resolved "$@")"
fi
# Layouts with an absolute LIBDIR, whose .pc file is written when
# installing: each folder and the prefix named escaped, and pkg-config's
# output, split as a shell splits it, whole.  A row: the prefix, LIBDIR,
# INCLUDEDIR, and the .pc file's three lines.
if command -v pkg-config >/dev/null; then
	abs="/opt/vw blank"
	n=0
	while IFS=';' read -r prefix lib inc lines; do
		n=$((n + 1))
		"$cmake" -S "$(dirname "$0")/../.." -B "$work/abs$n" -DVWARNC_BUILD_TESTS=OFF \
		    -DVWARNC_BUILD_EXAMPLES=OFF -DVWARNC_BUILD_SHARED=OFF \
		    -DCMAKE_INSTALL_LIBDIR="$lib" -DCMAKE_INSTALL_INCLUDEDIR="$inc" \
		    >"$work/abs$n.log" 2>&1 &&
		    "$cmake" --build "$work/abs$n" >>"$work/abs$n.log" 2>&1 &&
		    DESTDIR=$work/abs-stage$n "$cmake" --install "$work/abs$n" --prefix "$prefix" \
			>>"$work/abs$n.log" 2>&1 || tail -20 "$work/abs$n.log"
		pc=$work/abs-stage$n$lib/pkgconfig/vwarnc.pc
		what="LIBDIR $lib, INCLUDEDIR $inc, prefix $prefix"
		check "$what: the .pc file escapes each blank" "$lines" \
		    "$(grep -E '^(prefix|libdir|includedir)=' "$pc" | tr '\n' '|')"
		[[ $inc == /* ]] || inc=$prefix/$inc
		eval "set -- $(PKG_CONFIG_LIBDIR=$(dirname "$pc") pkg-config --cflags --libs vwarnc)"
		check "$what: pkg-config's flags split whole" \
		    "-I$inc/vwarnc|-I$inc|-L$lib|-lvwarnc|" "$(printf '%s|' "$@")"
	done <<ROWS
/opt/vw-prefix;$abs/lib;$abs/include;prefix=/opt/vw-prefix|libdir=/opt/vw\ blank/lib|includedir=/opt/vw\ blank/include|
/opt/with blank;$abs/lib;include;prefix=/opt/with\ blank|libdir=/opt/vw\ blank/lib|includedir=\${prefix}/include|
ROWS
fi
# An empty LICENSEDIR installs the rest, and no licence.
if [ -n "$licence" ]; then
	fresh_config=${config:-Release}
	"$cmake" -S "$(dirname "$0")/../.." -B "$work/nolicence" -DVWARNC_BUILD_TESTS=OFF \
	    -DVWARNC_BUILD_EXAMPLES=OFF -DVWARNC_BUILD_STATIC="$static" -DVWARNC_BUILD_SHARED="$shared" \
	    -DCMAKE_BUILD_TYPE="$fresh_config" -DCMAKE_INSTALL_LIBDIR="$libdir" \
	    -DCMAKE_INSTALL_INCLUDEDIR="$includedir" -DCMAKE_INSTALL_MANDIR="$mandir" \
	    -DVWARNC_INSTALL_LICENSEDIR= >"$work/nolicence.log" 2>&1 &&
	    "$cmake" --build "$work/nolicence" >>"$work/nolicence.log" 2>&1 &&
	    "$cmake" --install "$work/nolicence" --prefix "$work/nolicence-prefix" \
		>>"$work/nolicence.log" 2>&1 || tail -20 "$work/nolicence.log"
	check "VWARNC_INSTALL_LICENSEDIR empty: every file but the licence" \
	    "$(grep -vxF "$licence" <<<"$everything" |
		sed "s/-$file_config\.cmake\$/-$(tr '[:upper:]' '[:lower:]' <<<"$fresh_config").cmake/")" \
	    "$(tree "$work/nolicence-prefix")"
fi

(cd "$work/all" && xargs rm -f <<<"$manifest")
check "removing what the manifest lists leaves nothing" "" "$(tree "$work/all")"
# The documented uninstall, of a prefix with blanks, as written.
install "$work/un installed" >/dev/null
xargs -d '\n' rm <"$build/install_manifest.txt"
check "xargs -d '\\n' rm < install_manifest.txt removes a prefix with blanks" "" \
    "$(tree "$work/un installed")"
# A relative prefix is the folder it names from where the install runs,
# and the .pc file names it so.
if [[ $libdir != /* ]]; then
	(cd "$work" && "$cmake" --install "$build" ${config:+--config "$config"} --prefix relative \
	    >"$work/log" 2>&1) || cat "$work/log"
	check "--prefix relative: the .pc file names the absolute prefix" "prefix=$work/relative" \
	    "$(grep '^prefix=' "$work/relative/$libdir/pkgconfig/vwarnc.pc")"
fi

if [ "$shared" = ON ]; then
	install "$work/runtime" --component Runtime >/dev/null
	check "Runtime: the shared library's versioned files, the licence" "$runtime" "$(tree "$work/runtime")"
fi
install "$work/dev" --component Development >/dev/null
check "Development: header, archive, .so link, .pc, CMake package, manual" \
    "$dev" "$(tree "$work/dev")"

# Under DESTDIR, nothing installed names the staging folder.
DESTDIR=$work/stage "$cmake" --install "$build" ${config:+--config "$config"} --prefix /opt/vw >"$work/log" 2>&1 ||
    cat "$work/log"
check "under DESTDIR, no installed file names it" "" "$(grep -rlF "$work/stage" "$work/stage")"

finish
