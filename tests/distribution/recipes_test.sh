#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# recipes_test.sh: the release tarball built by the example recipes, as
# Fedora and Arch build: rpmbuild of packaging/rpm/vwarnc.rpmrecipe and
# makepkg of packaging/arch/PKGBUILD, each by a user with no name, as
# build daemons run.  Each gives the shared library alone, the licence
# where its distribution wants it, the distribution's flags on the
# module's compile, and a suite that passes with no linter in it.
#
#   recipes_test.sh SOURCE_DIR     (as root: it installs rpm and makepkg)
#
# It works on a clone of SOURCE_DIR's work tree, committed.
set -u
src=$(realpath "$1")
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"
"$src/scripts/setup.sh" recipes_test || exit 1

clone "$src" "$work/vwarnc" || exit 1
version=$("$work/vwarnc/scripts/version.sh") || exit 1
"$work/vwarnc/scripts/dist.sh" "$work/dist" >"$work/dist.log" 2>&1 || { cat "$work/dist.log"; exit 1; }
tarball=$work/dist/vwarnc-$version.tar.xz
chmod 755 "$work"
as_builder=(setpriv --reuid=4242 --regid=4242 --clear-groups)
check "uid 4242 has no name here" "" "$(getent passwd 4242)"

# built LOG WHAT: the checks that both recipes' builds share
built() {
	local log=$1 what=$2
	check "$what: the suite passed" 1 \
	    "$(grep -cE '^100% tests passed, 0 tests failed out of [1-9][0-9]*$' "$log")"
	check "$what: no linter ran" "" \
	    "$(grep -oE 'Test +#[0-9]+: (clang_tidy|cppcheck|analyze_check|shell_check|spell_check|reuse_check) ' "$log")"
	check "$what: the module is compiled -O2, not -O3, the distribution's flags kept" "-O2" \
	    "$(grep -E ' -c [^ ]*/gen/vwarnc\.cpp$' "$log" | head -1 | tr ' ' '\n' | grep -E '^-O[0-9s]' | sort -u | tr '\n' ' ' | sed 's/ $//')"
}

# Fedora: its %cmake, %cmake_build, %cmake_install and %ctest as the
# recipe spells them out.
rpm=$work/rpm
mkdir -p "$rpm/home"
cp "$tarball" "$rpm/"
cp "$work/vwarnc/packaging/rpm/vwarnc.rpmrecipe" "$rpm/"
chown -R 4242:4242 "$rpm"
(cd "$rpm" && "${as_builder[@]}" env HOME="$rpm/home" rpmbuild -ba --nodeps \
    --define "_topdir $rpm/top" --define "_sourcedir $rpm" vwarnc.rpmrecipe) >"$work/rpm.log" 2>&1
status=$?
main=$(printf '%s\n' "$rpm"/top/RPMS/*/vwarnc-"$version"-1.*.rpm)
[ $status -eq 0 ] && [ -f "$main" ] || tail -30 "$work/rpm.log"
check "rpmbuild of the RPM recipe, by uid 4242: builds the packages" "0 yes" \
    "$status $([ -f "$main" ] && echo yes)"
built "$work/rpm.log" rpmbuild
devel=$(printf '%s\n' "$rpm"/top/RPMS/*/vwarnc-devel-"$version"-1.*.rpm)
check "rpmbuild: the shared library alone, no archive" "0 1" \
    "$(rpm -qlp "$main" "$devel" 2>/dev/null | grep -c '/libvwarnc\.a$') $(rpm -qlp "$main" 2>/dev/null | grep -c "/libvwarnc\.so\.$version\$")"
check "rpmbuild: the licence is %license, in /usr/share/licenses/vwarnc" "/usr/share/licenses/vwarnc/LICENSE l" \
    "$(rpm -qp --qf '[%{FILENAMES} %{FILEFLAGS:fflags}\n]' "$main" 2>/dev/null | grep LICENSE)"

# Arch: makepkg as a plain user, with Arch's own defaults, which
# Debian's makepkg.conf leaves out: its flags, link-time optimization and
# !staticlibs.  Debian has no pacman, which makepkg looks for even with
# --nodeps: true stands in for it.  VERBOSE has the build print its
# compile lines.
arch=$work/arch
mkdir -p "$arch/home"
cp "$tarball" "$work/vwarnc/packaging/arch/PKGBUILD" "$arch/"
{
	cat /etc/makepkg.conf
	cat <<'CONF'
CFLAGS="-march=x86-64 -mtune=generic -O2 -pipe -fno-plt -fexceptions -Wp,-D_FORTIFY_SOURCE=3 -Wformat -Werror=format-security -fstack-clash-protection -fcf-protection -fno-omit-frame-pointer"
CXXFLAGS="$CFLAGS -Wp,-D_GLIBCXX_ASSERTIONS"
LDFLAGS="-Wl,-O1 -Wl,--sort-common -Wl,--as-needed -Wl,-z,relro -Wl,-z,now"
LTOFLAGS="-flto=auto"
BUILDENV=(!distcc !color !ccache check !sign)
OPTIONS=(strip docs !libtool !staticlibs emptydirs zipman purge !debug lto)
CONF
} >"$arch/makepkg.conf"
chown -R 4242:4242 "$arch"
(cd "$arch" && "${as_builder[@]}" env HOME="$arch/home" PACMAN=true VERBOSE=1 \
    makepkg --config "$arch/makepkg.conf" --nodeps) >"$work/arch.log" 2>&1
status=$?
pkg=$(printf '%s\n' "$arch"/vwarnc-"$version"-1-*.pkg.tar.*)
[ $status -eq 0 ] && [ -f "$pkg" ] || tail -30 "$work/arch.log"
check "makepkg of the PKGBUILD, by uid 4242: builds the package" "0 yes" \
    "$status $([ -f "$pkg" ] && echo yes)"
built "$work/arch.log" makepkg
files=$(tar -tf "$pkg" 2>/dev/null)
check "makepkg: the shared library alone, no archive" "0 1" \
    "$(grep -c '/libvwarnc\.a$' <<<"$files") $(grep -c "/libvwarnc\.so\.$version\$" <<<"$files")"
check "makepkg: the licence in usr/share/licenses/vwarnc" "usr/share/licenses/vwarnc/LICENSE" \
    "$(grep LICENSE <<<"$files")"
finish
