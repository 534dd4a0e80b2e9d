#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# release_test.sh: what a release gives anyone who rebuilds it.  The
# Debian source package is made on the release tarball, byte for byte; a
# build from the tarball, one from the source package and its binary
# package carry the same revision as a build from git; two CMake builds
# of one commit, in other folders, zones and locales, and two package
# builds that reprotest varies, are byte-identical; a release's three
# edits give a release of the new version.  The suites of the tarball and
# the source package are run by distros_test.sh, as Fedora and sbuild
# build them.
#
#   release_test.sh SOURCE_DIR     (needs git, cmake, dpkg-dev, debhelper, rcs;
#                                   installs reprotest and faketime, as root)
#
# It works on clones of SOURCE_DIR's tracked files as they stand, committed.
set -u
src=$(realpath "$1")
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"

"$src/scripts/setup.sh" release_test dist package || exit 1
for tool in git cmake dpkg-buildpackage dpkg-source dh ident reprotest; do
	command -v "$tool" >/dev/null || { echo "error: $tool is missing" >&2; exit 1; }
done

# library SOURCE BUILD [ENV...]: configure and build the libraries alone
library() {
	local from=$1 to=$2
	shift 2
	env "$@" cmake -S "$from" -B "$to" -DVWARNC_BUILD_TESTS=OFF \
	    -DVWARNC_BUILD_EXAMPLES=OFF >"$to.log" 2>&1 &&
	    env "$@" cmake --build "$to" >>"$to.log" 2>&1 || { tail -20 "$to.log"; return 1; }
}

version=$("$src/scripts/version.sh") || exit 1
revision() {	# revision BUILD: the revision strings of its two libraries
	ident -q "$1/libvwarnc.so.$version" "$1/libvwarnc.a" | sed -n 's/^ *\(\$Id: \)/\1/p' | sort -u
}

# package TREE UMASK ENV...: its .deb files, in TREE/../debs; the log in
# TREE/../package.log.  Without the tests, which do not touch what is
# packaged.
package() {
	local tree=$1 mask=$2
	shift 2
	mkdir -p "$tree/../debs"
	(cd "$tree" && umask "$mask" &&
	    env DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck "$@" \
		dpkg-buildpackage -us -uc -b >"$tree/../package.log" 2>&1) ||
	    { tail -30 "$tree/../package.log"; return 1; }
	mv "$tree"/../*.deb "$tree/../debs/"
}

# differs A B: nothing, or what differs between two files
differs() {
	cmp -s "$1" "$2" && return
	echo "$(basename "$1") differs:"
	if command -v diffoscope >/dev/null; then
		diffoscope --text - "$1" "$2" | head -80
	else
		cmp -l "$1" "$2" | head -40
	fi
}

mkdir -p "$work/a" "$work/b/deeper/still"
clone "$src" "$work/a/vwarnc" || exit 1
clone "$src" "$work/b/deeper/still/vw-src" || exit 1
a=$work/a/vwarnc b=$work/b/deeper/still/vw-src

# The revision, from git, from the tarball and from the source package.
library "$a" "$work/git-build" || exit 1
from_git=$(revision "$work/git-build")
echo "from git: $from_git"
check "a build from git carries a revision" 1 \
    "$(grep -cE '^\$Id: vwarnc\.cpp,v 1\.[0-9]+ .* Exp \$$' <<<"$from_git")"

"$a/scripts/srcpkg.sh" "$work/dist" >"$work/srcpkg.log" 2>&1 || { cat "$work/srcpkg.log"; exit 1; }
# The version that names this tree: the library's on the release's commit.
tree=$("$a/scripts/version.sh" --tree) || exit 1
tarball=$work/dist/vwarnc-$tree.tar.xz
check "srcpkg.sh writes the tarball, vwarnc-$tree.tar.xz" yes "$([ -s "$tarball" ] && echo yes)"
check "and its checksum beside it, which sha256sum -c accepts" "vwarnc-$tree.tar.xz: OK" \
    "$(cd "$(dirname "$tarball")" && sha256sum -c "vwarnc-$tree.tar.xz.sha256" 2>&1)"
check "the source package's .orig.tar.xz is the tarball, byte for byte" "" \
    "$(cmp "$tarball" "$work/dist/vwarnc_$tree.orig.tar.xz" 2>&1)"
dsc=$(ls "$work"/dist/vwarnc_*.dsc)
check "the source package is 3.0 (quilt), of a Debian revision" "3.0 (quilt)|$tree-1" \
    "$(sed -n 's/^Format: //p' "$dsc")|$(sed -n 's/^Version: //p' "$dsc")"
mkdir "$work/unpacked"
tar -C "$work/unpacked" -xJf "$tarball"
unpacked=$work/unpacked/vwarnc-$tree
check "the tarball holds no history" "" "$(find "$unpacked" -name .git)"
check "the tarball's entries are 644 and 755, as a release's are" "" \
    "$(tar -tvJf "$tarball" | awk '$1 !~ /^(-rw-r--r--|-rwxr-xr-x|drwxr-xr-x|lrwxrwxrwx)$/ { print $1, $NF }' | head -5)"
library "$unpacked" "$work/tar-build" || exit 1
check "a build from the tarball carries git's revision" "$from_git" "$(revision "$work/tar-build")"

dpkg-source -x "$dsc" "$work/srcpkg" >"$work/extract.log" 2>&1 || cat "$work/extract.log"
check "the source package holds no history" "" "$(find "$work/srcpkg" -name .git)"
library "$work/srcpkg" "$work/srcpkg-build" || exit 1
check "a build from the Debian source package carries git's revision" "$from_git" \
    "$(revision "$work/srcpkg-build")"
package "$work/srcpkg" 022 || exit 1
dpkg-deb -x "$(ls "$work"/debs/libvwarnc1_*.deb)" "$work/srcpkg-deb"
check "a package built from the source package carries git's revision" "$from_git" \
    "$(ident -q "$work"/srcpkg-deb/usr/lib/*/"libvwarnc.so.$version" | sed -n 's/^ *\(\$Id: \)/\1/p' | sort -u)"

# Two CMake builds, from clones in other folders, in other zones and locales.
library "$a" "$work/a-build" TZ=UTC LC_ALL=C || exit 1
library "$b" "$work/b/deeper/build-2" TZ=XYZ-14 LC_ALL=C.UTF-8 || exit 1
for f in "libvwarnc.so.$version" libvwarnc.a; do
	check "CMake builds in other folders give the same $f" "" \
	    "$(differs "$work/a-build/$f" "$work/b/deeper/build-2/$f")"
done

# Two package builds by Debian's reprotest, which varies between them
# all that it can vary here: the build folder's name, the environment,
# HOME, PATH, the kernel's name and ASLR, the CPU count, the locale, the
# time, the time zone and the umask.  Not the user (no second one is made
# here), the host and domain names (a user namespace) or the order of
# files in a folder (a FUSE file system).
rp=$work/r/vwarnc
clone "$src" "$rp" || exit 1
diff_tool=()
command -v diffoscope >/dev/null || diff_tool=(--no-diffoscope)
(cd "$rp" && reprotest "${diff_tool[@]}" --vary=+all,-user_group,-domain_host,-fileordering \
    --build-command 'DEB_BUILD_OPTIONS=nocheck DEB_BUILD_PROFILES=nocheck dpkg-buildpackage -us -uc -b' \
    . '../*.deb' -- null) >"$work/reprotest.log" 2>&1
status=$?
[ $status -eq 0 ] || tail -80 "$work/reprotest.log"
debs=$(sed -n 's|^[0-9a-f]\{64\}  \./\.\./||p' "$work/reprotest.log")
echo "packages: $(tr '\n' ' ' <<<"$debs")"
check "reprotest: two package builds, varied, give the same packages" \
    "0 Reproduction successful" "$status $(grep -m1 -x 'Reproduction successful' "$work/reprotest.log")"
check "among them the shared library, the -dev package and the debug symbols" 3 \
    "$(grep -cE '^(libvwarnc1|libvwarnc-dev|libvwarnc1-dbgsym)_.*\.deb$' <<<"$debs")"

# A release is four edits: the version in <vwarnc.h>, an entry in
# debian/changelog and one in NEWS.md, and the example recipes' version.
# Everything else follows.
bump=$work/bump/vwarnc
clone "$src" "$bump" || exit 1
IFS=. read -r major minor patch <<<"$version"
next=$major.$minor.$((patch + 1))
sed -i "s/^\(#define VWARNC_VERSION_PATCH[[:blank:]]*\)$patch\$/\1$((patch + 1))/" "$bump/include/vwarnc.h"
{
	printf 'vwarnc (%s-1) unstable; urgency=medium\n\n  * A release of the test'"'"'s.\n\n' "$next"
	printf ' -- the vwarnc authors <vwarnc@example.org>  %s\n\n' "$(date -R)"
	cat "$bump/debian/changelog"
} >"$work/changelog" && mv "$work/changelog" "$bump/debian/changelog"
sed -i "0,/^## /s//## $next — $(date +%F)\n\n- A release of the test's.\n\n## /" "$bump/NEWS.md"
sed -i "s/^Version: *$version\$/Version:        $next/" "$bump/packaging/rpm/vwarnc.rpmrecipe"
sed -i "s/^pkgver=$version\$/pkgver=$next/" "$bump/packaging/arch/PKGBUILD"
git -C "$bump" -c user.name=vwarnc-test -c user.email=vwarnc-test@example.org \
    commit -qam "Release $next"
cache_query "$work/bump-build"
library "$bump" "$work/bump-build" || exit 1
check "after the four edits: the build's version is $next" "$next" \
    "$(cache_entries cmake "$work/bump-build" '^CMAKE_PROJECT_VERSION$' | sed 's/^[^=]*=//')"
check "after the four edits: the shared library is libvwarnc.so.$next" \
    "libvwarnc.so.$next" "$(cd "$work/bump-build" && ls "libvwarnc.so.$next")"
check "after the four edits: the manual's footer says $next" "vwarnc $next" \
    "$(sed -n 's/^\.Os //p' "$work/bump-build/man/vwarnc.3")"
check "after the four edits: version_check passes" 0 \
    "$(bash "$bump/tests/distribution/version_check.sh" "$bump" "$next" >"$work/version.log" 2>&1;
	echo $?)"
meson setup -Dtests=disabled "$work/bump-meson" "$bump" >"$work/bump-meson.log" 2>&1 ||
    tail -20 "$work/bump-meson.log"
check "after the four edits: Meson's version is $next" "$next" \
    "$(meson introspect --projectinfo "$work/bump-meson" | python3 -c 'import json,sys; print(json.load(sys.stdin)["version"])')"
# The packages as a release makes them, lintian at its most pedantic
# included.
(cd "$bump" && DEB_BUILD_OPTIONS=nocheck scripts/package.sh) >"$work/bump-package.log" 2>&1
status=$?
[ $status -eq 0 ] || tail -30 "$work/bump-package.log"
check "after the four edits: scripts/package.sh builds the packages, lintian has no tag" 0 $status
check "after the four edits: the package holds libvwarnc.so.$next" 1 \
    "$(dpkg-deb -c "$(ls "$bump"/build/deb/libvwarnc1_"$next"-1_*.deb)" | grep -c "/libvwarnc\.so\.$next\$")"

# One version, one tree: the release's commit gives vwarnc-X.Y.Z.tar.xz,
# and a commit after it a tarball named and versioned apart, as git
# describe counts it, which no longer passes for the release's.
"$bump/scripts/dist.sh" "$work/dist-release" >"$work/dist-release.log" 2>&1 || cat "$work/dist-release.log"
check "the release's commit: scripts/dist.sh gives vwarnc-$next.tar.xz" "vwarnc-$next.tar.xz" \
    "$(cd "$work/dist-release" && ls ./*.tar.xz | sed 's|^\./||')"
git -C "$bump" -c user.name=vwarnc-test -c user.email=vwarnc-test@example.org \
    commit -q --allow-empty -m "A commit after the release"
after=$next.r1.g$(git -C "$bump" rev-parse --short=7 HEAD)
"$bump/scripts/dist.sh" "$work/dist-after" >"$work/dist-after.log" 2>&1 || cat "$work/dist-after.log"
check "a commit after it: vwarnc-$after.tar.xz, its tree vwarnc-$after/" "vwarnc-$after.tar.xz vwarnc-$after/" \
    "$(cd "$work/dist-after" && ls ./*.tar.xz | sed 's|^\./||') $(tar -tJf "$work/dist-after/vwarnc-$after.tar.xz" | head -1)"
git -C "$bump" tag -a "v$next" -m "Release $next" HEAD
check "tagged v$next, the tag's commit is the release's, whatever commit set the version" "$next" \
    "$("$bump/scripts/version.sh" --tree)"

# A repacked version (1.2.0+ds-1, as dch -b -v writes it) builds: the
# library's file is named by the library's own version, and carries the
# revisions.
repack=$work/repack/vwarnc
clone "$src" "$repack" || exit 1
(cd "$repack" && DEBEMAIL=vwarnc@example.org DEBFULLNAME="the vwarnc authors" \
    dch -b -v "$version+ds-1" "A repacked release." >/dev/null 2>&1 &&
    git -c user.name=vwarnc-test -c user.email=vwarnc-test@example.org commit -qam repack)
package "$repack" 022 || exit 1
dpkg-deb -x "$(ls "$repack"/../debs/libvwarnc1_"$version"+ds-1_*.deb)" "$work/repack-deb"
check "dch -b -v $version+ds-1: the package holds libvwarnc.so.$version with the revisions" "$from_git" \
    "$(ident -q "$work"/repack-deb/usr/lib/*/"libvwarnc.so.$version" 2>/dev/null | sed -n 's/^ *\(\$Id: \)/\1/p' | sort -u)"

finish
