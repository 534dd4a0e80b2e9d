#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# meson_dist_check.sh: meson dist writes the family's revisions and the
# list of the release's files into its tarball, as scripts/dist.sh does.
#
#   meson_dist_check.sh SOURCE_DIR     (the top of a checkout of its own)
set -u
src=$(realpath "$1")
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"
unset PKG_CONFIG_PATH CMAKE_PREFIX_PATH
meson setup -Dtests=disabled "$work/build" "$src" >"$work/log" 2>&1 &&
    meson dist -C "$work/build" --no-tests --allow-dirty --formats xztar >>"$work/log" 2>&1 ||
    { tail -20 "$work/log"; exit 1; }
mkdir "$work/dist"
tar -C "$work/dist" -xJf "$(ls "$work"/build/meson-dist/vwarnc-*.tar.xz)"
sh "$src/build-aux/rcsid.sh" -w "$src"/lib/libc/gen/*.cpp "$work/rcsid.txt"
check "meson dist: the tarball carries the revision that the history gives" \
    "$(cat "$work/rcsid.txt")" "$(cat "$work"/dist/vwarnc-*/build-aux/rcsid.txt)"
check "meson dist: and the list of its files" yes \
    "$(grep -qx 'lib/libc/gen/vwarnc.cpp' "$work"/dist/vwarnc-*/build-aux/manifest.txt && echo yes)"
finish
