#!/bin/sh
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# meson_dist.sh: what meson dist writes into its tree, as scripts/dist.sh
# does into the release tarball: the module's revision from the history,
# and the list of the release's files.  Meson runs it with
# MESON_SOURCE_ROOT and MESON_DIST_ROOT set.
set -u
root=${MESON_DIST_ROOT:?meson dist sets MESON_DIST_ROOT}
src=${MESON_SOURCE_ROOT:?meson dist sets MESON_SOURCE_ROOT}
sh "$src/build-aux/rcsid.sh" -w "$src"/lib/libc/gen/*.cpp "$root/build-aux/rcsid.txt" || exit 1
(cd "$root" && { find . -type f ! -path ./build-aux/manifest.txt | sed 's|^\./||';
    echo build-aux/manifest.txt; } | LC_ALL=C sort >build-aux/manifest.txt)
