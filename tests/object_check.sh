#!/bin/bash
# object_check.sh: what the module's object file must and must not hold.
#
#   object_check.sh READELF NM IDENT PROCESSOR OBJECT
#
# PROCESSOR is the build's CMAKE_SYSTEM_PROCESSOR; it picks the ELF header
# the object must carry and the relocations that are position-independent.
set -u
readelf=$1 nm=$2 ident=$3 processor=$4 obj=$5
failures=0 checks=0

check() {	# check WHAT EXPECTED ACTUAL
	checks=$((checks + 1))
	if [ "$2" = "$3" ]; then
		echo "ok: $1"
	else
		echo "FAIL: $1"
		echo "  expected: $2"
		echo "  actual:   $3"
		failures=$((failures + 1))
	fi
}

# processor: ELF class, byte order, machine, relocations allowed in code
case $processor in
x86_64|amd64)
	elf="ELF64 little X86-64"
	pic_relocs='R_X86_64_(PLT32|PC32|GOTPCREL|GOTPCRELX|REX_GOTPCRELX)' ;;
i?86)
	elf="ELF32 little 80386"
	pic_relocs='R_386_(PLT32|PC32|GOTPC|GOTOFF|GOT32|GOT32X)' ;;
powerpc|ppc)
	elf="ELF32 big PowerPC"
	pic_relocs='R_PPC_(REL16_HA|REL16_LO|REL16|REL24|PLTREL24|GOT16|GOT16_LO|GOT16_HA|REL32)' ;;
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
symbol() {
	"$readelf" -sW "$obj" | awk -v name="$1" -v want="$2" '
	    $8 == name { print (want == "bind") ? $5 : $2 " " $3 " " $4 " " $7 }'
}
check "_vwarnc is a global symbol" GLOBAL "$(symbol _vwarnc bind)"
check "vwarnc is a weak symbol" WEAK "$(symbol vwarnc bind)"
strong=$(symbol _vwarnc where)
check "_vwarnc is a function" FUNC "$(awk '{ print $3 }' <<<"$strong")"
check "vwarnc names the same code (value, size, type, section)" \
    "$strong" "$(symbol vwarnc where)"

# The linker's own GOT anchor is no platform routine.
undefined=$("$nm" -u "$obj" | awk '{ print $NF }' |
    grep -vx _GLOBAL_OFFSET_TABLE_ | sort | tr '\n' ' ')
check "undefined symbols are the platform's, and only those (no stack guard)" \
    "_getprogname fprintf fwrite stderr strerror vfprintf " "$undefined"

# Sections as "name flags size"; the flags column may be empty.
sections=$("$readelf" -SW "$obj" | sed -n 's/^ *\[ *[0-9]*\] //p' |
    awk 'NF >= 9 { print $1, (NF == 10 ? $7 : "-"), $5, $2 }')
data_sections=$(awk '($2 ~ /W/ || $4 == "NOBITS") && $3 !~ /^0+$/ { print $1 }' \
    <<<"$sections" | tr '\n' ' ')
check "no writable or zero-initialised data" "" "$data_sections"

code_relocs=$("$readelf" -rW "$obj" | awk '
    /^Relocation section/ { inside = ($3 ~ /^\047\.rela?\.text/); next }
    inside && $3 ~ /^R_/ { print $3 }' | sort -u)
absolute=$(grep -Evx "$pic_relocs" <<<"$code_relocs" | tr '\n' ' ' | sed 's/ $//')
check "code holds position-independent relocations only" "" "$absolute"
check "code has relocations to check at all" yes \
    "$([ -n "$code_relocs" ] && echo yes || echo no)"

idents=$("$readelf" -p .comment "$obj" | grep -o '\$Id: vwarnc\.cpp,v [^$]* \$')
check "the revision identification is in .comment" yes \
    "$([ -n "$idents" ] && echo yes || echo no)"
check ".comment is not loaded at run time" "" \
    "$(awk '$1 == ".comment" { print $2 }' <<<"$sections" | tr -d 'MS-')"
if [ -x "$ident" ]; then
	check "ident prints it" "     $idents" \
	    "$("$ident" -q "$obj" | grep -F '$Id: vwarnc.cpp')"
else
	check "ident (Debian package rcs) is installed" yes no
fi
echo "identification: $idents"

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
