#!/bin/bash
# SPDX-FileCopyrightText: 2027 the vwarnc authors
# SPDX-License-Identifier: MIT
# measures_check.sh: what the build measured of its target (word size and
# byte order, target-measures.txt) agrees with what the target's objects
# state: their ELF class and byte order, or wasm's format.
#
#   measures_check.sh elf READELF MEASURES OBJECT
#   measures_check.sh wasm READOBJ MEASURES OBJECT
set -u
format=$1 tool=$2 measures=$3 obj=$4
. "$(dirname "$0")/../common/check.sh"

measured() {	# measured NAME: the value of vwarnc_measured_NAME
	sed -n "s/^vwarnc_measured_$1=//p" "$measures"
}
if [ "$format" = wasm ]; then
	# wasm32: 32-bit addresses, little-endian by the format's definition.
	stated=$("$tool" --file-headers "$obj" | awk '/^Arch:/ { print ($2 == "wasm32") ? "32-bit little" : $2 }')
else
	stated=$("$tool" -hW "$obj" | awk -F: '
	    /^ *Class:/ { class = ($2 ~ /ELF64/) ? "64-bit" : ($2 ~ /ELF32/) ? "32-bit" : $2 }
	    /^ *Data:/ { order = ($2 ~ /big/) ? "big" : ($2 ~ /little/) ? "little" : $2 }
	    END { print class, order }')
fi
echo "measured: $(tr '\n' ' ' <"$measures")"
check "the measured word size and byte order are what the objects state" \
    "$stated" "$(measured word) $(measured order)"
finish
