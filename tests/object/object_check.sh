#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# object_check.sh: what the module's object file must and must not hold.
#
#   object_check.sh READELF NM IDENT PROCESSOR OBJECT PLATFORM
#
# PROCESSOR is the build's CMAKE_SYSTEM_PROCESSOR; it picks the ELF header
# the object must carry and the relocations that are position-independent.
# PLATFORM is the space-separated list of the platform's symbols that the
# object must leave undefined, and no others.
set -u
readelf=$1 nm=$2 ident=$3 processor=$4 obj=$5 platform=$6
. "$(dirname "$0")/../common/check.sh"


# For each processor: the ELF header the object must carry; the
# relocations that code may hold, all relative to the place, the GOT or
# the PLT; and the symbols that the linker or the unwinding ABI provide,
# which the object may name beside the platform's.
linker_symbols=_GLOBAL_OFFSET_TABLE_
# Writable sections of the ABI's own, which the loader fills with
# addresses: the module's own data would still show as .data or .bss.
abi_data=""
case $processor in
x86_64|amd64)
	elf="ELF64 little X86-64"
	pic_relocs='R_X86_64_(PLT32|PC32|GOTPCREL|GOTPCRELX|REX_GOTPCRELX)' ;;
i?86)
	elf="ELF32 little 80386"
	pic_relocs='R_386_(PLT32|PC32|GOTPC|GOTOFF|GOT32|GOT32X)' ;;
powerpc|ppc)
	elf="ELF32 big PowerPC"
	# -fno-plt and -mlongcall load each callee from its PLT slot
	# (PLT16_HA/LO, marked PLTSEQ and PLTCALL for the linker).
	pic_relocs='R_PPC_(REL16_HA|REL16_LO|REL16|REL24|PLTREL24|GOT16|GOT16_LO|GOT16_HA|REL32|PLT16_HA|PLT16_LO|PLTSEQ|PLTCALL)' ;;
s390x)
	elf="ELF64 big IBM S/390"
	pic_relocs='R_390_(PLT32DBL|PC32DBL|PC16DBL|PLT16DBL|GOTENT|GOTPCDBL)' ;;
mips|mipsel)
	elf="ELF32 big MIPS R3000"
	[ "$processor" = mipsel ] && elf="ELF32 little MIPS R3000"
	# o32 PIC: a local address is a GOT page entry plus a low offset
	# (GOT16 and LO16 of one symbol); HI16/LO16 of _gp_disp set up $gp.
	pic_relocs='R_MIPS_(CALL16|GOT16|JALR|GPREL16|GPREL32|PC16)'
	linker_symbols="$linker_symbols _gp_disp" ;;
mips64el)
	elf="ELF64 little MIPS R3000"
	# n64 PIC: GOT entries by page and offset; $gp is set up from the
	# routine's own address by composed GPREL16/SUB/HI16 and LO16.
	pic_relocs='R_MIPS_(CALL16|GOT_DISP|GOT_PAGE|GOT_OFST|JALR|GPREL16|GPREL32|PC16)' ;;
ppc64)
	# ELFv1: a function's symbol names its descriptor in .opd, which the
	# loader relocates; the code reaches addresses through the TOC.
	elf="ELF64 big PowerPC64"
	pic_relocs='R_PPC64_(REL24|REL14|TOC16|TOC16_HA|TOC16_LO|TOC16_DS|TOC16_LO_DS|REL32)'
	abi_data=".opd .toc" ;;
ppc64le)
	# ELFv2: no descriptors; the code finds its TOC from .TOC.
	elf="ELF64 little PowerPC64"
	pic_relocs='R_PPC64_(REL24|REL14|REL16_HA|REL16_LO|TOC16|TOC16_HA|TOC16_LO|TOC16_DS|TOC16_LO_DS|REL32)'
	linker_symbols="$linker_symbols .TOC."
	abi_data=".toc" ;;
sparc64)
	elf="ELF64 big Sparc v9"
	# The GOT is found from the PC by a thunk of the compiler's own.
	pic_relocs='R_SPARC_(WPLT30|WDISP30|WDISP19|GOT10|GOT13|GOT22|PC10|PC22|DISP32)' ;;
alpha)
	elf="ELF64 little Alpha"
	# $gp is set from the routine's address (GPDISP); literals are GOT
	# entries (LITERAL, LITUSE, HINT) or offsets from $gp.
	pic_relocs='R_ALPHA_(GPDISP|GPRELHIGH|GPRELLOW|GPREL16|GPREL32|LITERAL|LITUSE|HINT|BRADDR|BRSGP|SREL32)' ;;
hppa)
	elf="ELF32 big HPPA"
	# DLT entries (the GOT) and PC-relative calls through stubs.
	pic_relocs='R_PARISC_(DLTIND14R|DLTIND14F|DLTIND21L|DLTREL14R|DLTREL21L|PCREL17F|PCREL22F|PCREL14R|PCREL21L|PCREL32)' ;;
m68k)
	elf="ELF32 big MC68000"
	pic_relocs='R_68K_(PLT32|PLT16|PLT8|GOT32|GOT16|GOT8|GOT32O|GOT16O|GOT8O|PC32|PC16|PC8)' ;;
arm)
	elf="ELF32 little ARM"
	pic_relocs='R_ARM_(THM_CALL|THM_JUMP24|CALL|JUMP24|PLT32|GOT_BREL|GOT_PREL|BASE_PREL|REL32|THM_MOVW_PREL_NC|THM_MOVT_PREL|MOVW_PREL_NC|MOVT_PREL)'
	# The EHABI personality routine, named by the unwinding table.
	linker_symbols="$linker_symbols __aeabi_unwind_cpp_pr0" ;;
aarch64)
	elf="ELF64 little AArch64"
	# ADD_ABS_LO12_NC is the offset within the 4 KiB page that ADRP found.
	pic_relocs='R_AARCH64_(CALL26|JUMP26|ADR_PREL_PG_HI21|ADR_PREL_LO21|ADD_ABS_LO12_NC|ADR_GOT_PAGE|LD64_GOT_LO12_NC|LD64_GOTPAGE_LO15)' ;;
riscv64)
	elf="ELF64 little RISC-V"
	pic_relocs='R_RISCV_(CALL_PLT|CALL|GOT_HI20|PCREL_HI20|PCREL_LO12_I|PCREL_LO12_S|RELAX|ALIGN|BRANCH|JAL|RVC_BRANCH|RVC_JUMP)' ;;
*)
	echo "FAIL: no expectations for processor '$processor'"
	exit 1 ;;
esac

header=$("$readelf" -hW "$obj")
class=$(awk -F: '/^ *Class:/ { gsub(/ /, "", $2); print $2 }' <<<"$header")
data=$(awk -F: '/^ *Data:/ { print ($2 ~ /big/) ? "big" : "little" }' <<<"$header")
machine=$(awk -F: '/^ *Machine:/ { sub(/^ */, "", $2); print $2 }' <<<"$header")
case $machine in
*X86-64*) machine=X86-64 ;;
*80386*) machine=80386 ;;
esac
check "ELF class, byte order, machine" "$elf" "$class $data $machine"

# Value, size, type and section of a symbol, with its binding apart.
# Flags of the ABI's own beside the visibility are not a column: ELFv2's
# local entry point ("[<localentry>: 8]"), Alpha's "[STD GPLOAD]".
symbols=$("$readelf" -sW "$obj" | sed 's/ \[[^]]*\]//')
symbol() {
	awk -v name="$1" -v want="$2" '
	    $8 == name { print (want == "bind") ? $5 : $2 " " $3 " " $4 " " $7 }' <<<"$symbols"
}
check "_vwarnc is a global symbol" GLOBAL "$(symbol _vwarnc bind)"
check "vwarnc is a weak symbol" WEAK "$(symbol vwarnc bind)"
visibility() {
	awk -v name="$1" '$8 == name { print $6 }' <<<"$symbols"
}
check "_vwarnc has default visibility" DEFAULT "$(visibility _vwarnc)"
check "vwarnc has default visibility" DEFAULT "$(visibility vwarnc)"
strong=$(symbol _vwarnc where)
check "_vwarnc is a function" FUNC "$(awk '{ print $3 }' <<<"$strong")"
check "vwarnc names the same code (value, size, type, section)" \
    "$strong" "$(symbol vwarnc where)"

undefined=$("$nm" -P -u "$obj" | awk '{ print $1 }' |
    grep -vxF "$(tr ' ' '\n' <<<"$linker_symbols")" | sort | tr '\n' ' ')
check "undefined symbols are the platform's, and only those (no stack guard)" \
    "$(tr ' ' '\n' <<<"$platform" | sort | tr '\n' ' ')" "$undefined"

# Sections as "name flags size"; the flags column may be empty.
sections=$("$readelf" -SW "$obj" | sed -n 's/^ *\[ *[0-9]*\] //p' |
    awk 'NF >= 9 { print $1, (NF == 10 ? $7 : "-"), $5, $2 }')
data_sections=$(awk -v abi=" $abi_data " '
    ($2 ~ /W/ || $4 == "NOBITS") && $3 !~ /^0+$/ && index(abi, " " $1 " ") == 0 { print $1 }' \
    <<<"$sections" | tr '\n' ' ')
check "no writable or zero-initialised data" "" "$data_sections"

# Code relocations as "TYPE SYMBOL".
code_relocs=$("$readelf" -rW "$obj" | awk '
    /^Relocation section/ { inside = ($3 ~ /^\047\.rela?\.text/); next }
    inside && $3 ~ /^R_/ { print $3, $5 }' | sort -u)
absolute=$(awk -v pic="^($pic_relocs)\$" '
    { type[NR] = $1; sym[NR] = $2; has[$1 " " $2] = 1 }
    END {
	for (i = 1; i <= NR; i++) {
		if (type[i] ~ pic)
			continue
		if (type[i] ~ /^R_MIPS_(HI16|LO16)$/ && sym[i] == "_gp_disp")
			continue
		if (type[i] == "R_MIPS_LO16" && has["R_MIPS_GOT16 " sym[i]])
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
# ELFv1: the symbol's size is the descriptor's; the code is all of .text.
[ "$processor" = ppc64 ] && size=$((0x$(awk '$1 == ".text" { print $3 }' <<<"$sections")))
covered=no
case $processor in
arm)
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
	# An .eh_frame FDE as long as the routine.
	while IFS=. read -r from _ to; do
		[ $((0x$to - 0x$from)) -eq "$size" ] && covered=yes
	done < <("$readelf" -wf "$obj" | awk '
	    /^Contents of the / { inside = ($4 == ".eh_frame") }
	    inside && $4 == "FDE" { print substr($6, 4) }')
	;;
esac
check "unwind information covers _vwarnc" yes "$covered"

idents=$("$readelf" -p .comment "$obj" | grep -o '\$Id: vwarnc\.cpp,v [^$]* \$')
check "the revision identification is in .comment" yes \
    "$([ -n "$idents" ] && echo yes || echo no)"
check ".comment is not loaded at run time" "" \
    "$(awk '$1 == ".comment" { print $2 }' <<<"$sections" | tr -d 'MS-')"
# "-": ident is not installed, and the build has said so.
if [ "$ident" != - ]; then
	check "ident prints it" "     $idents" \
	    "$("$ident" -q "$obj" | grep -F '$Id: vwarnc.cpp')"
fi
echo "undefined: $undefined"
echo "identification: $idents"

finish
