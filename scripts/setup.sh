#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# setup.sh: install the Debian packages that a command of this project
# needs, as scripts/packages.txt lists them, a row a command.
#
#   setup.sh [--triplet TRIPLET] [--package PACKAGE]... ROW...
#   setup.sh --list [--triplet TRIPLET] [--package PACKAGE]... ROW...
#
# As root, installs whichever of the rows' packages are missing, and each
# PACKAGE besides (a target's own, as its toolchain file names them);
# otherwise names the command to run and fails.  --list names the
# packages and installs nothing.
set -eu
table=$(dirname "$0")/packages.txt
usage() {
	echo "usage: scripts/setup.sh [--list] [--triplet TRIPLET] [--package PACKAGE]... ROW...    (rows: $(sed -n 's/^\([a-z0-9_-]*\):.*/\1/p' "$table" | tr '\n' ' ' | sed 's/ $//'))"
}
list=no triplet='' packages=()
while [ $# -gt 0 ]; do
	case $1 in
	-h|--help) usage; exit 0 ;;
	--list) list=yes; shift ;;
	--triplet)
		[ -n "${2:-}" ] || { echo "error: --triplet needs a triplet" >&2; usage >&2; exit 2; }
		triplet=$2; shift 2 ;;
	--package)
		[ -n "${2:-}" ] || { echo "error: --package needs a package" >&2; usage >&2; exit 2; }
		packages+=("$2"); shift 2 ;;
	-*) echo "error: unknown option '$1'" >&2; usage >&2; exit 2 ;;
	*) break ;;
	esac
done
if [ $# -eq 0 ]; then
	echo "error: no row named" >&2
	usage >&2
	exit 2
fi
for row; do
	# The row's name as written, never a pattern.
	if ! line=$(awk -v row="$row" 'index($0, row ":") == 1 { print; exit }' "$table") ||
	    [ -z "$line" ]; then
		echo "error: no row '$row' in scripts/packages.txt" >&2
		usage >&2
		exit 2
	fi
	line=${line#*:}
	if [[ $line == *TRIPLET* ]]; then
		[ -n "$triplet" ] || { echo "error: row '$row' needs --triplet" >&2; usage >&2; exit 2; }
		line=${line//TRIPLET/$triplet}
	fi
	read -ra words <<<"$line"
	packages+=("${words[@]}")
done
# A name that apt-get reads as an action (a trailing - removes) or that
# is no package name is a fault of the table, never passed on.
for pkg in "${packages[@]}"; do
	if ! [[ $pkg =~ ^[a-z0-9][a-z0-9+.-]*$ ]] || [[ $pkg == *- ]]; then
		echo "error: '$pkg' is not a package name" >&2
		exit 2
	fi
done
if [ $list = yes ]; then
	[ ${#packages[@]} -eq 0 ] || printf '%s\n' "${packages[@]}" | sort -u
	exit 0
fi
missing=()
for pkg in $(printf '%s\n' "${packages[@]}" | sort -u); do
	dpkg-query -W -f='${Status}\n' "$pkg" 2>/dev/null |
	    grep -q 'install ok installed' || missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
	echo "error: missing packages; as root, run:" >&2
	echo "  apt-get update && apt-get install -y ${missing[*]}" >&2
	exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq "${missing[@]}" >/dev/null
