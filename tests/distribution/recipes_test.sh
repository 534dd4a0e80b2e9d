#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# recipes_test.sh: the release tarball built by the example recipes, as
# Fedora and Arch build: rpmbuild of packaging/rpm/vwarnc.rpmrecipe and
# makepkg of packaging/arch/PKGBUILD, each by a user with no name, as
# build daemons run, each checking the tarball against the release's
# .sha256 as a packager puts it in; and makepkg of PKGBUILD-git from a
# clone without tags.  Each gives the shared library alone, the licence
# where its distribution wants it, the distribution's flags on the
# module's compile, and a suite that passes with no linter in it; rpmlint
# finds no error in the RPMs, and pacman installs the Arch package into
# an empty root.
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
# The library's version, which its file is named by, and the tree's,
# which the tarball and the packages are: the same on a release's commit
# (scripts/version.sh --tree).  The recipes build the tree's.
version=$("$work/vwarnc/scripts/version.sh") || exit 1
tree=$("$work/vwarnc/scripts/version.sh" --tree) || exit 1
"$work/vwarnc/scripts/dist.sh" "$work/dist" >"$work/dist.log" 2>&1 || { cat "$work/dist.log"; exit 1; }
tarball=$work/dist/vwarnc-$tree.tar.xz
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
cp "$tarball" "$tarball.sha256" "$rpm/"
# A snapshot's recipe: its version, and a %changelog entry of it first.
if [ "$tree" = "$version" ]; then
	cp "$work/vwarnc/packaging/rpm/vwarnc.rpmrecipe" "$rpm/"
else
	sed "s/^Version: .*/Version:        $tree/
	    /^%changelog\$/a * $(LC_ALL=C date -u +'%a %b %d %Y') the vwarnc authors <vwarnc@example.org> - $tree-1\\
- A build of the commit after the release of $version.\\
" "$work/vwarnc/packaging/rpm/vwarnc.rpmrecipe" >"$rpm/vwarnc.rpmrecipe"
fi
chown -R 4242:4242 "$rpm"
(cd "$rpm" && "${as_builder[@]}" env HOME="$rpm/home" rpmbuild -ba --nodeps \
    --define "_topdir $rpm/top" --define "_sourcedir $rpm" vwarnc.rpmrecipe) >"$work/rpm.log" 2>&1
status=$?
main=$(printf '%s\n' "$rpm"/top/RPMS/*/vwarnc-"$tree"-1.*.rpm)
[ $status -eq 0 ] && [ -f "$main" ] || tail -30 "$work/rpm.log"
check "rpmbuild of the RPM recipe, by uid 4242: builds the packages" "0 yes" \
    "$status $([ -f "$main" ] && echo yes)"
built "$work/rpm.log" rpmbuild
devel=$(printf '%s\n' "$rpm"/top/RPMS/*/vwarnc-devel-"$tree"-1.*.rpm)
check "rpmbuild: the shared library alone, no archive" "0 1" \
    "$(rpm -qlp "$main" "$devel" 2>/dev/null | grep -c '/libvwarnc\.a$') $(rpm -qlp "$main" 2>/dev/null | grep -c "/libvwarnc\.so\.$version\$")"
check "rpmbuild: the licence is %license, in /usr/share/licenses/vwarnc" "/usr/share/licenses/vwarnc/LICENSE l" \
    "$(rpm -qp --qf '[%{FILENAMES} %{FILEFLAGS:fflags}\n]' "$main" 2>/dev/null | grep LICENSE)"
check "rpmbuild: %prep checked the tarball against its .sha256" 1 \
    "$(grep -c "/vwarnc-$tree.tar.xz: OK$" "$work/rpm.log")"
check "rpmbuild: the shared library is installed executable, as Fedora's CMake installs it" \
    "-rwxr-xr-x" \
    "$(rpm -qp --qf '[%{FILEMODES:perms} %{FILENAMES}\n]' "$main" 2>/dev/null | awk -v f="/libvwarnc.so.$version" 'substr($2, length($2) - length(f) + 1) == f { print $1 }')"
# rpmlint with the recipe's filters (packaging/rpm/vwarnc.rpmlintrc: the
# default profile's rules that Fedora's has not, and Debian's rpm's
# artefacts, each with its reason): no error and no warning.
rpmlint -r "$work/vwarnc/packaging/rpm/vwarnc.rpmlintrc" "$main" "$devel" >"$work/rpmlint.log" 2>&1
grep -E '^[^ ]+: [EW]: |errors' "$work/rpmlint.log"
check "rpmlint -r vwarnc.rpmlintrc: no error and no warning" "" "$(grep -E '^[^ ]+: [EW]: ' "$work/rpmlint.log")"

# Arch: makepkg as a plain user, with Arch's own defaults, which
# Debian's makepkg.conf leaves out: its flags, link-time optimization and
# !staticlibs (docs/packaging.md gives them).  makepkg asks pacman of the
# dependencies even with --nodeps, and this machine's pacman knows no
# Arch package: true stands in for it.  VERBOSE has the build print its
# compile lines.  The checksum goes in as updpkgsums would write it.
arch=$work/arch
mkdir -p "$arch/home"
cp "$tarball" "$work/vwarnc/packaging/arch/PKGBUILD" "$arch/"
sed -i "s/^sha256sums=.*/sha256sums=('$(cut -d' ' -f1 "$tarball.sha256")')/; s/^pkgver=.*/pkgver=$tree/" \
    "$arch/PKGBUILD"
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
pkg=$(printf '%s\n' "$arch"/vwarnc-"$tree"-1-*.pkg.tar.*)
[ $status -eq 0 ] && [ -f "$pkg" ] || tail -30 "$work/arch.log"
check "makepkg of the PKGBUILD, by uid 4242: builds the package" "0 yes" \
    "$status $([ -f "$pkg" ] && echo yes)"
built "$work/arch.log" makepkg
files=$(tar -tf "$pkg" 2>/dev/null)
check "makepkg: the shared library alone, no archive" "0 1" \
    "$(grep -c '/libvwarnc\.a$' <<<"$files") $(grep -c "/libvwarnc\.so\.$version\$" <<<"$files")"
check "makepkg: the licence in usr/share/licenses/vwarnc" "usr/share/licenses/vwarnc/LICENSE" \
    "$(grep LICENSE <<<"$files")"
check "makepkg: the tarball checked against its sha256" 1 \
    "$(grep -cF "vwarnc-$tree.tar.xz ... Passed" "$work/arch.log")"
check "makepkg: Arch's layout, the library and its .pc in usr/lib" \
    "usr/lib/libvwarnc.so.$version|usr/lib/pkgconfig/vwarnc.pc|libdir=\${prefix}/lib" \
    "$(grep -xE "usr/lib/(libvwarnc\.so\.$version|pkgconfig/vwarnc\.pc)" <<<"$files" | sort | tr '\n' '|')$(tar -xOf "$pkg" usr/lib/pkgconfig/vwarnc.pc 2>/dev/null | grep '^libdir=')"
# pacman installs it into an empty root, its dependencies aside.
if command -v pacman >/dev/null; then
	mkdir -p "$work/root/var/lib/pacman"
	pacman -U --noconfirm --nodeps --nodeps --root "$work/root" --dbpath "$work/root/var/lib/pacman" \
	    --cachedir "$work/cache" --noscriptlet --config /dev/null "$pkg" >"$work/pacman.log" 2>&1
	status=$?
	[ $status -eq 0 ] || tail -10 "$work/pacman.log"
	check "pacman -U: installs the package into an empty root" "0 yes" \
	    "$status $([ -f "$work/root/usr/lib/libvwarnc.so.$version" ] && echo yes)"
else
	skip "pacman -U of the package" "pacman (Debian package pacman-package-manager) is not installed"
fi

# A -git recipe: its pkgver() is the tree's version, the commits since
# the release's counted, whether or not its tag reached the clone;
# makepkg makes its own full clone, of a repository that its user owns,
# as git asks.  One commit more counts one more.
git -C "$work/vwarnc" -c user.name=vwarnc-test -c user.email=vwarnc-test@example.org \
    commit -q --allow-empty -m "one commit more"
commit=$(git -C "$work/vwarnc" rev-parse --short=7 HEAD)
case $tree in
*.r*) count=${tree#*.r} count=$((${count%%.g*} + 1)) ;;
*) count=1 ;;
esac
chown -R 4242:4242 "$work/vwarnc"
archgit=$work/arch-git
mkdir -p "$archgit/home"
cp "$work/vwarnc/packaging/arch/PKGBUILD-git" "$arch/makepkg.conf" "$archgit/"
sed -i "s|^source=.*|source=('vwarnc::git+file://$work/vwarnc')|" "$archgit/PKGBUILD-git"
chown -R 4242:4242 "$archgit"
(cd "$archgit" && "${as_builder[@]}" env HOME="$archgit/home" PACMAN=true \
    makepkg --config "$archgit/makepkg.conf" --nodeps -p PKGBUILD-git) >"$work/arch-git.log" 2>&1
status=$?
gitpkg=$(printf '%s\n' "$archgit"/vwarnc-git-*.pkg.tar.*)
[ $status -eq 0 ] && [ -f "$gitpkg" ] || tail -30 "$work/arch-git.log"
check "makepkg -p PKGBUILD-git: the version is the header's, the commits counted, the commit" \
    "0 vwarnc-git-$version.r$count.g$commit-1" \
    "$status $(basename "$gitpkg" | sed 's/-x86_64\.pkg\.tar\..*//')"
finish
