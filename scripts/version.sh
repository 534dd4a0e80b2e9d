#!/bin/sh
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# version.sh: the project's version, as <vwarnc.h> writes it, for every
# build that reads it (CMake, Meson) and the release scripts.
#
#   scripts/version.sh           X.Y.Z
#   scripts/version.sh --tree    the version that names the checked-out tree
#
# With --tree, X.Y.Z names the release's commit alone: the one tagged
# vX.Y.Z, or, without the tag, the last that changed the version in
# <vwarnc.h>.  A commit after it is X.Y.Z.rN.gHASH, N commits after it,
# as git describe counts them, HASH its own abbreviated: no two trees
# share a name, and the names grow as pacman and dpkg compare them.
# Without git history (a release's tree) it is X.Y.Z.
usage="usage: scripts/version.sh [--tree]    (prints the version that include/vwarnc.h gives, or that names this tree)"
tree=no
case ${1:-} in
-h|--help) echo "$usage"; exit 0 ;;
--tree) tree=yes; shift ;;
esac
if [ $# -ne 0 ]; then
	case $1 in
	-*) echo "error: unknown option '$1'" >&2 ;;
	*) echo "error: unknown argument '$1'" >&2 ;;
	esac
	echo "$usage" >&2
	exit 2
fi
header=$(dirname "$0")/../include/vwarnc.h
version=$(sed -n 's/^#define VWARNC_VERSION_\(MAJOR\|MINOR\|PATCH\)[[:blank:]]\{1,\}\([0-9]\{1,\}\)$/\2/p' \
    "$header" | paste -sd.)
case $version in
*.*.*) ;;
*) echo "error: no VWARNC_VERSION_MAJOR, _MINOR and _PATCH in $header" >&2; exit 1 ;;
esac
top=$(dirname "$0")/..
if [ $tree = no ] || ! git -C "$top" rev-parse --verify -q HEAD >/dev/null 2>&1; then
	echo "$version"
	exit 0
fi
# A shallow clone's oldest commit seems to add every line: only a tag
# names the release's commit there.
if ! base=$(git -C "$top" rev-parse -q --verify "refs/tags/v$version^{commit}"); then
	if [ "$(git -C "$top" rev-parse --is-shallow-repository)" = true ]; then
		echo "error: a shallow clone, without the tag v$version: the commits since the release cannot be counted" >&2
		exit 1
	fi
	base=$(git -C "$top" log -1 --format=%H -G '^#define VWARNC_VERSION_(MAJOR|MINOR|PATCH)' \
	    -- include/vwarnc.h)
fi
count=$(git -C "$top" rev-list --count "$base..HEAD")
if [ "$count" -eq 0 ]; then
	echo "$version"
else
	echo "$version.r$count.g$(git -C "$top" rev-parse --short=7 HEAD)"
fi
