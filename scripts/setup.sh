#!/bin/bash
# SPDX-License-Identifier: MIT
# setup.sh: install the Debian packages that a command of this project needs.
#
#   setup.sh PACKAGE...
#
# As root, installs whichever of them are missing; otherwise names the
# command to run and fails.
set -eu
case ${1:-} in
-h|--help) echo "usage: scripts/setup.sh PACKAGE...    (installs the missing ones, as root)"; exit 0 ;;
-*) echo "error: unknown option '$1'" >&2
    echo "usage: scripts/setup.sh PACKAGE...    (installs the missing ones, as root)" >&2; exit 2 ;;
esac

if [ $# -eq 0 ]; then
	echo "error: no package named" >&2
	echo "usage: scripts/setup.sh PACKAGE...    (installs the missing ones, as root)" >&2
	exit 2
fi
missing=()
for pkg in "$@"; do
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
