#!/bin/sh
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# version.sh: the project's version, as <vwarnc.h> writes it, for every
# build that reads it (CMake, Meson) and the release scripts.
#
#   scripts/version.sh
case ${1:-} in
-h|--help) echo "usage: scripts/version.sh    (prints the version that include/vwarnc.h gives)"; exit 0 ;;
esac
if [ $# -ne 0 ]; then
	case $1 in
	-*) echo "error: unknown option '$1'" >&2 ;;
	*) echo "error: unknown argument '$1'" >&2 ;;
	esac
	echo "usage: scripts/version.sh    (prints the version that include/vwarnc.h gives)" >&2
	exit 2
fi
header=$(dirname "$0")/../include/vwarnc.h
version=$(sed -n 's/^#define VWARNC_VERSION_\(MAJOR\|MINOR\|PATCH\)[[:blank:]]\{1,\}\([0-9]\{1,\}\)$/\2/p' \
    "$header" | paste -sd.)
case $version in
*.*.*) echo "$version" ;;
*) echo "error: no VWARNC_VERSION_MAJOR, _MINOR and _PATCH in $header" >&2; exit 1 ;;
esac
