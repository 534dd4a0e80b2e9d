#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# dist.sh: the release tarball of the checked-out commit.  It carries the
# module's revision and the list of the release's files written down, for
# a build that has no history.  Its SHA-256 lies beside it, as sha256sum
# writes it, for recipes to pin.
#
#   scripts/dist.sh [OUT_DIR]     (default: build; writes vwarnc-VERSION.tar.xz
#                                  and vwarnc-VERSION.tar.xz.sha256)
#
# VERSION names the tree (scripts/version.sh --tree): X.Y.Z for the
# release's commit alone, X.Y.Z.rN.gHASH for a commit N after it.
set -u
usage() {
	echo "usage: scripts/dist.sh [OUT_DIR]    (default: build)"
}
case ${1:-} in
-h|--help) usage; exit 0 ;;
-*) echo "error: unknown option '$1'" >&2; usage >&2; exit 2 ;;
esac
[ $# -le 1 ] || { echo "error: unexpected argument '$2'" >&2; usage >&2; exit 2; }
out=$(realpath -m "${1:-build}")
cd "$(dirname "$0")/.." || exit 1
scripts/setup.sh dist || exit 1

if ! git rev-parse --verify -q HEAD >/dev/null; then
	echo "error: $PWD is no git checkout: a release is made of a commit" >&2
	exit 1
fi
if ! git diff --quiet HEAD; then
	echo "error: uncommitted changes: a release is made of a commit; commit or stash them" >&2
	exit 1
fi
version=$(scripts/version.sh --tree) || exit 1
name=vwarnc-$version
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
build-aux/rcsid.sh -w "$PWD"/lib/libc/gen/*.cpp "$work/rcsid.txt" || exit 1
# The release's own files, for the checks of a tree that has no history.
{ git ls-tree -r --name-only HEAD; printf '%s\n' build-aux/manifest.txt build-aux/rcsid.txt; } |
    LC_ALL=C sort >"$work/manifest.txt" || exit 1
mkdir -p "$out"
# git archive stamps every entry with the commit's time, and its modes
# with the umask given (644 and 755, as a release's are); one xz thread
# compresses the same way every time.
git -c tar.umask=0022 archive --format=tar --prefix="$name/build-aux/" --add-file="$work/rcsid.txt" \
    --add-file="$work/manifest.txt" \
    --prefix="$name/" HEAD | xz -9 -T1 >"$out/$name.tar.xz" || exit 1
(cd "$out" && sha256sum "$name.tar.xz" >"$name.tar.xz.sha256") || exit 1
echo "$out/$name.tar.xz: $(cat "$work/rcsid.txt")"
echo "$out/$name.tar.xz.sha256: $(cut -d' ' -f1 "$out/$name.tar.xz.sha256")"
