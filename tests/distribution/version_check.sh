#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# version_check.sh: the version that the build read from <vwarnc.h> is
# the Debian changelog's upstream version, NEWS.md's newest entry and the
# version that the example recipes build.
#
#   version_check.sh SOURCE_DIR VERSION
set -u
src=$1 version=$2
. "$(dirname "$0")/../common/check.sh"

# The newest entry's version, its epoch and Debian revision taken off,
# and what names a snapshot after the release (.rN.gHASH) or a repacked
# tarball (+ds, ~rc): those are of the library's version too.
upstream=$(sed -n '1s/^vwarnc (\([^)]*\)).*/\1/p' "$src/debian/changelog" |
    sed -E 's/^[0-9]*://; s/-[^-]*$//; s/\.r[0-9]+\.g[0-9a-f]+$//; s/[+~].*$//')
check "debian/changelog's newest entry is of this version" "$version" "$upstream"

# Entries are headed "## X.Y.Z — YYYY-MM-DD"; the newest comes first.
headings=$(grep '^## ' "$src/NEWS.md")
check "every NEWS.md entry is headed '## X.Y.Z — YYYY-MM-DD'" "" \
    "$(grep -vxE '## [0-9]+\.[0-9]+\.[0-9]+ — [0-9]{4}-[0-9]{2}-[0-9]{2}' <<<"$headings")"
check "NEWS.md's first entry is of this version" "$version" \
    "$(head -1 <<<"$headings" | cut -d' ' -f2)"
check "NEWS.md's entries go from the newest to the oldest" \
    "$(cut -d' ' -f2 <<<"$headings" | sort -t. -k1,1nr -k2,2nr -k3,3nr | tr '\n' ' ')" \
    "$(cut -d' ' -f2 <<<"$headings" | tr '\n' ' ')"
check "the RPM recipe builds this version" "$version" \
    "$(sed -n 's/^Version: *//p' "$src/packaging/rpm/vwarnc.rpmrecipe")"
check "the PKGBUILD builds this version" "$version" \
    "$(sed -n 's/^pkgver=//p' "$src/packaging/arch/PKGBUILD")"
finish
