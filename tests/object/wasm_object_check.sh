#!/bin/bash
# SPDX-FileCopyrightText: 2027 the vwarnc authors
# SPDX-License-Identifier: MIT
# wasm_object_check.sh: what a wasm object of the family must and must not hold.
#
#   wasm_object_check.sh READOBJ OBJCOPY NM IDENT FACTS ROUTINE OBJECT PLATFORM
#
# LLVM's tools (llvm-readobj, llvm-objcopy, llvm-nm) read the object;
# FACTS is the build's file of its target's facts: the format and
# machine, and the symbols that the linker provides, which the object
# may name beside the platform's.  ROUTINE is the routine that OBJECT
# defines, as _ROUTINE and its weak alias ROUTINE.  PLATFORM is the
# space-separated list of the symbols that the object must leave
# undefined, the platform's and the family's internal names, and no
# others.  What object_check.sh asks of ELF code and has no wasm
# counterpart is not asked: a wasm function has no address to relocate
# against, so no code is position-dependent, and WASI has no threads to
# cancel, so no unwind table is needed.  Visibility only says what a
# linked module exports, and a WASI program exports its entry alone.
set -u
readobj=$1 objcopy=$2 nm=$3 ident=$4 facts=$5 routine=$6 obj=$7 platform=$8
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"
linker_symbols=$(abi_fact "$facts" linker_symbols)

check "format and machine" "$(abi_fact "$facts" wasm)" \
    "$("$readobj" --file-headers "$obj" | awk '/^Format:/ { f = $2 } /^Arch:/ { a = $2 } END { print f, a }')"

# Each symbol as "name type flags index": its flags joined by commas.
symbols=$("$readobj" --symbols "$obj" | awk '
    /^ *Symbol \{/ { name = ""; type = ""; flags = ""; index_ = "-"; next }
    /^ *Name: / { name = $2 }
    /^ *Type: / { type = $2 }
    /^ *[A-Z_]+ \(0x[0-9A-Fa-f]+\)$/ { flags = flags (flags ? "," : "") $1 }
    /^ *ElementIndex: / { index_ = $2 }
    /^ *\}$/ && name != "" { print name, type, (flags ? flags : "-"), index_; name = "" }')
symbol() {	# symbol NAME: its type, flags and index
	awk -v name="$1" '$1 == name { print $2, $3, $4 }' <<<"$symbols"
}
strong=$(symbol "_$routine") weak=$(symbol "$routine")
check "_$routine is a defined global function" "FUNCTION defined global" \
    "$(awk '{ print $1, ($2 ~ /UNDEFINED/) ? "undefined" : "defined",
	($2 ~ /BINDING_(WEAK|LOCAL)/) ? "not-global" : "global" }' <<<"$strong")"
check "$routine is a defined weak function" "FUNCTION defined weak" \
    "$(awk '{ print $1, ($2 ~ /UNDEFINED/) ? "undefined" : "defined",
	($2 ~ /BINDING_WEAK/) ? "weak" : "not-weak" }' <<<"$weak")"
check "$routine names the same function" "$(awk '{ print $3 }' <<<"$strong")" \
    "$(awk '{ print $3 }' <<<"$weak")"

undefined=$("$nm" -P -u "$obj" | awk '{ print $1 }' |
    grep -vxF "$(tr ' ' '\n' <<<"$linker_symbols")" | sort | tr '\n' ' ')
check "undefined symbols are the platform's and the internal names, and only those (no stack guard)" \
    "$(tr ' ' '\n' <<<"$platform" | sort | tr '\n' ' ')" "$undefined"

# The data segments, by name: a literal's is .rodata.NAME; writable or
# zero-initialised data would have .data. or .bss.
segments=$("$readobj" --sections "$obj" | awk '
    /^ *Segments \[/ { inside = 1; next }
    inside && /^ *Name: / { print $2 }
    inside && /^ *\]$/ { inside = 0 }')
check "no writable or zero-initialised data" "" \
    "$(grep -v -e '^\.rodata\.' -e '^$' <<<"$segments" | tr '\n' ' ')"
# The literals of the routines that format the line's pieces themselves.
case $routine in
vwarnc) literals=3 ;;
vwarnx) literals=2 ;;
*) literals=0 ;;
esac
check "its data is its $literals literals" "$literals" "$(grep -c '^\.rodata\.' <<<"$segments")"

# The revision: in the custom section "comment", which is not loaded,
# and nowhere else, the loaded data included.  llvm-objcopy dumps a
# custom section's bytes (not DATA's: it refuses, which is checked), and
# takes one away.
"$objcopy" --dump-section comment="$work/comment" "$obj" "$work/copy.o"
check "llvm-objcopy dumps the custom section comment" 0 $?
"$objcopy" --dump-section DATA="$work/data" "$obj" "$work/copy.o" 2>/dev/null
check "llvm-objcopy dumps no DATA section, which is segments" "refused" \
    "$([ $? -ne 0 ] && echo refused || echo dumped)"
"$objcopy" --remove-section comment "$obj" "$work/without.o"
check "the object without its section comment holds no revision, its data included" 0 \
    "$(grep -c "Id: $routine" "$work/without.o")"
echo "undefined: $undefined"
check_identification "$ident" "$obj" "the custom section comment" "$routine" \
    "$(tr -d '\0' <"$work/comment" | grep -o "\\\$Id: $routine\\.cpp,v [^\$]* \\\$")"

finish
