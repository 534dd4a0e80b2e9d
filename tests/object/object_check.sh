#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# object_check.sh: what an object file of the family must and must not hold.
#
#   object_check.sh READELF NM IDENT FACTS ROUTINE OBJECT PLATFORM
#
# FACTS is the build's file of its target's facts (cmake/toolchains/README.md
# names them; tests/CMakeLists.txt writes it): the ELF header the
# object must carry, the relocations that are position-independent, and
# the symbols that the linker or the unwinding ABI provide, which the
# object may name beside the platform's.  ROUTINE is the routine that
# OBJECT defines, as _ROUTINE and its weak alias ROUTINE.  PLATFORM is
# the space-separated list of the symbols that the object must leave
# undefined, the platform's and the family's internal names, and no
# others.
set -u
readelf=$1 nm=$2 ident=$3 facts=$4 routine=$5 obj=$6 platform=$7
. "$(dirname "$0")/../common/check.sh"
elf=$(abi_fact "$facts" elf) pic_relocs=$(abi_fact "$facts" pic_relocs)
linker_symbols="_GLOBAL_OFFSET_TABLE_ $(abi_fact "$facts" linker_symbols)"
abi_symbol_relocs=$(abi_fact "$facts" symbol_relocs)
abi_paired_relocs=$(abi_fact "$facts" paired_relocs)
abi_data=$(abi_fact "$facts" data)
abi_unwind=$(abi_fact "$facts" unwind)
abi_descriptors=$(abi_fact "$facts" descriptors)
abi_noreturn_tail=$(abi_fact "$facts" noreturn_tail)

header=$("$readelf" -hW "$obj")
class=$(awk -F: '/^ *Class:/ { gsub(/ /, "", $2); print $2 }' <<<"$header")
data=$(awk -F: '/^ *Data:/ { print ($2 ~ /big/) ? "big" : "little" }' <<<"$header")
machine=$(awk -F: '/^ *Machine:/ { sub(/^ */, "", $2); print $2 }' <<<"$header")
case $machine in
*X86-64*) machine=X86-64 ;;
*80386*) machine=80386 ;;
esac
# The ABI may state alternatives, separated by "|": the one found passes.
found="$class $data $machine"
[[ "|$elf|" == *"|$found|"* ]] && elf=$found
check "ELF class, byte order, machine" "$elf" "$found"

# Value, size, type and section of a symbol, with its binding apart.
# Flags of the ABI's own beside the visibility are not a column: ELFv2's
# local entry point ("[<localentry>: 8]"), Alpha's "[STD GPLOAD]".
symbols=$("$readelf" -sW "$obj" | sed 's/ \[[^]]*\]//')
symbol() {
	awk -v name="$1" -v want="$2" '
	    $8 == name { print (want == "bind") ? $5 : $2 " " $3 " " $4 " " $7 }' <<<"$symbols"
}
check "_$routine is a global symbol" GLOBAL "$(symbol "_$routine" bind)"
check "$routine is a weak symbol" WEAK "$(symbol "$routine" bind)"
visibility() {
	awk -v name="$1" '$8 == name { print $6 }' <<<"$symbols"
}
check "_$routine has default visibility" DEFAULT "$(visibility "_$routine")"
check "$routine has default visibility" DEFAULT "$(visibility "$routine")"
strong=$(symbol "_$routine" where)
check "_$routine is a function" FUNC "$(awk '{ print $3 }' <<<"$strong")"
check "$routine names the same code (value, size, type, section)" \
    "$strong" "$(symbol "$routine" where)"

undefined=$("$nm" -P -u "$obj" | awk '{ print $1 }' |
    grep -vxF "$(tr ' ' '\n' <<<"$linker_symbols")" | sort | tr '\n' ' ')
check "undefined symbols are the platform's and the internal names, and only those (no stack guard)" \
    "$(tr ' ' '\n' <<<"$platform" | sort | tr '\n' ' ')" "$undefined"

# Sections as "name flags size"; the flags column may be empty.
sections=$("$readelf" -SW "$obj" | sed -n 's/^ *\[ *[0-9]*\] //p' |
    awk 'NF >= 9 { print $1, (NF == 10 ? $7 : "-"), $5, $2 }')
# Writable sections of the ABI's own (abi_data), which the loader fills
# with addresses: the module's own data would still show as .data or .bss.
data_sections=$(awk -v abi=" $abi_data " '
    ($2 ~ /W/ || $4 == "NOBITS") && $3 !~ /^0+$/ && index(abi, " " $1 " ") == 0 { print $1 }' \
    <<<"$sections" | tr '\n' ' ')
check "no writable or zero-initialised data" "" "$data_sections"

# Code relocations as "TYPE SYMBOL".
code_relocs=$("$readelf" -rW "$obj" | awk '
    /^Relocation section/ { inside = ($3 ~ /^\047\.rela?\.text/); next }
    inside && $3 ~ /^R_/ { print $3, $5 }' | sort -u)
# Beside the position-independent types: relocations that the ABI allows
# against one symbol alone ("TYPE(SYMBOL)"), and those that it allows
# where another names the same symbol ("TYPE:OTHER").
absolute=$(awk -v pic="^($pic_relocs)\$" -v exact=" $abi_symbol_relocs " -v paired="$abi_paired_relocs" '
    BEGIN { n = split(paired, p, " "); for (i = 1; i <= n; i++) { split(p[i], kv, ":"); pair[kv[1]] = kv[2] } }
    { type[NR] = $1; sym[NR] = $2; has[$1 " " $2] = 1 }
    END {
	for (i = 1; i <= NR; i++) {
		if (type[i] ~ pic || index(exact, " " type[i] "(" sym[i] ") "))
			continue
		if (type[i] in pair && has[pair[type[i]] " " sym[i]])
			continue
		print type[i] "(" sym[i] ")"
	}
    }' <<<"$code_relocs" | sort -u | tr '\n' ' ' | sed 's/ $//')
check "code holds position-independent relocations only" "" "$absolute"
check "code has relocations to check at all" yes \
    "$([ -n "$code_relocs" ] && echo yes || echo no)"

# A thread cancelled inside the routine unwinds through it: its code must
# be covered by unwind information, in the ABI's own form.
size=$(awk '{ print $2 }' <<<"$strong")
# With descriptors (ELFv1), the symbol's size is the descriptor's; the
# code is all of .text.
[ "$abi_descriptors" = ON ] && size=$((0x$(awk '$1 == ".text" { print $3 }' <<<"$sections")))
covered=no
case $abi_unwind in
arm_exidx)
	# EHABI: an .ARM.exidx entry at the routine's address (Thumb bit
	# clear) that can unwind.  readelf names the routine in Thumb code
	# ("0x0 <_vwarnc>: 0x..."), not in ARM code ("0x0: 0x...").
	start=$((0x$(awk '{ print $1 }' <<<"$strong") & ~1))
	while read -r at; do
		[ $((at)) -eq "$start" ] && covered=yes
	done < <("$readelf" -uW "$obj" | awk '
	    $1 ~ /^0x[0-9a-f]+:?$/ && $0 !~ /cantunwind/ { sub(/:$/, "", $1); print $1 }')
	;;
*)
	# An .eh_frame FDE as long as the routine, or, where the ABI puts a
	# no-op after a call that does not return (abi_noreturn_tail), as
	# long as the routine but that no-op.
	while IFS=. read -r from _ to; do
		[ $((0x$to - 0x$from)) -eq "$size" ] && covered=yes
		[ -n "$abi_noreturn_tail" ] &&
		    [ $((0x$to - 0x$from)) -eq $((size - abi_noreturn_tail)) ] && covered=yes
	done < <("$readelf" -wf "$obj" | awk '
	    /^Contents of the / { inside = ($4 == ".eh_frame") }
	    inside && $4 == "FDE" { print substr($6, 4) }')
	;;
esac
check "unwind information covers _$routine" yes "$covered"

# The revision, in .comment.
check ".comment is not loaded at run time" "" \
    "$(awk '$1 == ".comment" { print $2 }' <<<"$sections" | tr -d 'MS-')"
echo "undefined: $undefined"
check_identification "$ident" "$obj" ".comment" "$routine" \
    "$("$readelf" -p .comment "$obj" | grep -o "\\\$Id: $routine\\.cpp,v [^\$]* \\\$")"

finish
