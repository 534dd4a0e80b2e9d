#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# srcpkg.sh: the Debian source package of the checked-out commit, made on
# its release tarball: the tarball that scripts/dist.sh publishes, byte
# for byte, as vwarnc_VERSION.orig.tar.xz; the tarball's debian/ is the
# Debian revision's.  A commit after the release's is a version of its
# own (scripts/version.sh --tree), which the source package's changelog
# gains an entry for.
#
#   scripts/srcpkg.sh [OUT_DIR]     (default: build/srcpkg; writes the
#                                    tarball, the .orig.tar.xz, the .dsc
#                                    and the .debian.tar.xz)
set -u
usage() {
	echo "usage: scripts/srcpkg.sh [OUT_DIR]    (default: build/srcpkg)"
}
case ${1:-} in
-h|--help) usage; exit 0 ;;
-*) echo "error: unknown option '$1'" >&2; usage >&2; exit 2 ;;
esac
[ $# -le 1 ] || { echo "error: unexpected argument '$2'" >&2; usage >&2; exit 2; }
out=$(realpath -m "${1:-build/srcpkg}")
cd "$(dirname "$0")/.." || exit 1
scripts/setup.sh dist package || exit 1
version=$(scripts/version.sh --tree) || exit 1
rm -rf "$out" && mkdir -p "$out" || exit 1
scripts/dist.sh "$out" || exit 1
cp "$out/vwarnc-$version.tar.xz" "$out/vwarnc_$version.orig.tar.xz" || exit 1
tar -C "$out" -xJf "$out/vwarnc_$version.orig.tar.xz" || exit 1
tree=$out/vwarnc-$version
if [ "$version" != "$(scripts/version.sh)" ]; then
	{
		printf 'vwarnc (%s-1) unstable; urgency=medium\n\n' "$version"
		printf '  * A build of commit %s, after the release of %s.\n\n' \
		    "${version##*.g}" "$(scripts/version.sh)"
		printf ' -- %s  %s\n\n' "$(dpkg-parsechangelog -l "$tree/debian/changelog" -S Maintainer)" \
		    "$(git log -1 --format=%cD HEAD)"
		cat "$tree/debian/changelog"
	} >"$out/changelog" && mv "$out/changelog" "$tree/debian/changelog" || exit 1
fi
(cd "$out" && dpkg-source -b "vwarnc-$version") >"$out/source.log" 2>&1 ||
    { cat "$out/source.log"; exit 1; }
rm -rf "${tree:?}"
ls "$out"/*.dsc
