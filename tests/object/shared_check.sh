#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# shared_check.sh: the shared library's dynamic interface.
#
#   shared_check.sh READELF LIBRARY LIBC
#
# LIBC is the C library's own shared object, as NEEDED names it.
set -u
readelf=$1 lib=$2 libc=$3
. "$(dirname "$0")/../common/check.sh"


"$readelf" --dyn-syms -W "$lib"
dynamic=$("$readelf" -dW "$lib")

# Defined symbols that others can bind to, as "name bind type";
# VWARNC_1.0 and VWARNC_1.3 are the version nodes, of the releases that
# added the names.  Local ones are not exported: 32-bit
# PowerPC's linker puts the section symbol of .init among them.
exported=$("$readelf" --dyn-syms -W "$lib" |
    awk '$1 ~ /^[0-9]+:$/ && $7 != "UND" && $5 != "LOCAL" { print $8, $5, $4 }' | LC_ALL=C sort | tr '\n' ';')
check "exports vwarnc, warnc, verrc and errc (each global, with its weak alias), and nothing else" \
    "VWARNC_1.0 GLOBAL OBJECT;VWARNC_1.3 GLOBAL OBJECT;_errc@@VWARNC_1.3 GLOBAL FUNC;_verrc@@VWARNC_1.3 GLOBAL FUNC;_vwarnc@@VWARNC_1.0 GLOBAL FUNC;_warnc@@VWARNC_1.3 GLOBAL FUNC;errc@@VWARNC_1.3 WEAK FUNC;verrc@@VWARNC_1.3 WEAK FUNC;vwarnc@@VWARNC_1.0 WEAK FUNC;warnc@@VWARNC_1.3 WEAK FUNC;" \
    "$exported"
for routine in vwarnc warnc verrc errc; do
	same=$("$readelf" --dyn-syms -W "$lib" |
	    awk -v re="^_?$routine@@" '$8 ~ re { print $2, $3 }' | sort -u | wc -l)
	check "_$routine and $routine are the same code" 1 "$same"
done
check "needs the C library only" "$libc" \
    "$(awk '/\(NEEDED\)/ { gsub(/[][]/, "", $5); print $5 }' <<<"$dynamic" | tr '\n' ' ' | sed 's/ $//')"
check "SONAME" "libvwarnc.so.1" \
    "$(awk '/\(SONAME\)/ { gsub(/[][]/, "", $5); print $5 }' <<<"$dynamic")"
check "no text relocations" "" "$(grep -E 'TEXTREL' <<<"$dynamic")"
# Hardened as linked: every binding at load time, then read-only.
check "binds every name at load time (FLAGS_1 NOW)" 1 \
    "$(grep -cE '\(FLAGS_1\).* NOW( |$)' <<<"$dynamic")"
check "has a GNU_RELRO segment" 1 "$("$readelf" -lW "$lib" | grep -c '^ *GNU_RELRO ')"

finish
