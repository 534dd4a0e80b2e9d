#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# targets_check.sh: each target's toolchain file states every fact that
# the scripts and checks read, in the form they read it, and
# docs/portability.md has a row for each, whose word size and byte order
# are those of its ELF fact.  The same check on copies with one fault
# each shows that it sees each.
#
#   targets_check.sh SOURCE_DIR
set -u
src=$1
. "$(dirname "$0")/../common/check.sh"

# problems DIR: one line for each fact missing or not agreeing, in the
# tree at DIR (cmake/toolchains/, docs/portability.md)
problems() {
	local dir=$1 rows="" documented f triplet name fact elf bits order
	for f in "$dir"/cmake/toolchains/*.cmake; do
		grep -qF '/linux-gnu-cross.cmake)' "$f" || continue
		triplet=$(basename "$f" .cmake)
		# Every fact on one line, as the shell scripts read it.
		grep '^set(vwarnc_' "$f" | grep -vxE 'set\(vwarnc_[a-z_]+ ([^ "()]+|"[^"]*")\)' |
		    sed "s|^|$triplet.cmake: not in the one-line form: |"
		for fact in name triplet qemu processor; do
			[ -n "$(sed -n "s/^set(vwarnc_target_$fact \([^ )]*\))\$/\1/p" "$f")" ] ||
			    echo "$triplet.cmake: sets no vwarnc_target_$fact"
		done
		for fact in elf pic_relocs; do
			[ -n "$(abi_fact "$f" $fact)" ] || echo "$triplet.cmake: sets no vwarnc_abi_$fact"
		done
		grep -qx "set(vwarnc_target_triplet $triplet)" "$f" ||
		    echo "$triplet.cmake: vwarnc_target_triplet is not the file's name"
		# shellcheck disable=SC2016 # CMake's variable, written as it stands
		[ "$(tail -1 "$f")" = 'include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)' ] ||
		    echo "$triplet.cmake: does not end by including linux-gnu-cross.cmake"
		grep -qx 'set(vwarnc_target_matrix OFF)' "$f" && continue
		name=$(sed -n 's/^set(vwarnc_target_name \([^ )]*\))$/\1/p' "$f")
		elf=$(abi_fact "$f" elf)
		read -r bits order _ <<<"$elf"
		bits=${bits#ELF}-bit
		rows+="$name $triplet $bits $order"$'\n'
	done
	rows=$(sed '/^$/d' <<<"$rows" | sort)
	[ -n "$rows" ] || echo "cmake/toolchains/: no target"
	# The table's first four columns, and the kinds of the last two.
	documented=$(sed -n '/^## The targets/,/^## /s/^| \([a-z0-9_]*\) | \([a-z0-9_-]*\) | \([^|]*\) | \([^|]*\) | .*/\1 \2 \3 \4/p' \
	    "$dir/docs/portability.md" | sort)
	[ "$rows" = "$documented" ] ||
	    diff <(cat <<<"$rows") <(cat <<<"$documented") |
	    sed -n 's/^< /docs\/portability.md: no row for /p; s/^> /docs\/portability.md: a row that no file states: /p'
	sed -n '/^## The targets/,/^## /{/^| [a-z0-9_]* | [a-z0-9_-]* |/p}' "$dir/docs/portability.md" |
	    grep -vE '^\| [a-z0-9_]+ \| [a-z0-9_-]+ \| (32|64)-bit \| (big|little) \| (array|pointer|structure) \| [0-9]+ bytes \|$' |
	    sed 's/^/docs\/portability.md: a row of no known kinds: /'
}

check "every target states its facts, and the documents agree with them" "" "$(problems "$src")"
# One fault at a time, in a copy of the places.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy() {
	rm -rf "$work/t"
	mkdir -p "$work/t/docs"
	cp -r "$src/cmake" "$work/t/"
	cp "$src/docs/portability.md" "$work/t/docs/"
}
riscv=$work/t/cmake/toolchains/riscv64-linux-gnu.cmake
copy
sed -i '/^set(vwarnc_target_qemu /d' "$riscv"
check "a fact left out" "riscv64-linux-gnu.cmake: sets no vwarnc_target_qemu" "$(problems "$work/t")"
copy
sed -i 's/^set(vwarnc_abi_pic_relocs "\(.*\)")$/set(vwarnc_abi_pic_relocs\n  "\1")/' "$riscv"
check "a fact over two lines" \
    "riscv64-linux-gnu.cmake: not in the one-line form: set(vwarnc_abi_pic_relocs
riscv64-linux-gnu.cmake: sets no vwarnc_abi_pic_relocs" "$(problems "$work/t")"
copy
cp "$riscv" "$work/t/cmake/toolchains/riscv32-linux-gnu.cmake"
sed -i 's/riscv64/riscv32/; s/ELF64/ELF32/' "$work/t/cmake/toolchains/riscv32-linux-gnu.cmake"
check "a target without its rows" \
    "docs/portability.md: no row for riscv32 riscv32-linux-gnu 32-bit little" "$(problems "$work/t")"
copy
rm "$riscv"
check "a row without its target" \
    "docs/portability.md: a row that no file states: riscv64 riscv64-linux-gnu 64-bit little" "$(problems "$work/t")"
copy
sed -i 's/^| riscv64 | riscv64-linux-gnu | 64-bit | little |/| riscv64 | riscv64-linux-gnu | 32-bit | little |/' \
    "$work/t/docs/portability.md"
check "a word size that is not the ELF fact's" \
    "docs/portability.md: no row for riscv64 riscv64-linux-gnu 64-bit little
docs/portability.md: a row that no file states: riscv64 riscv64-linux-gnu 32-bit little" \
    "$(problems "$work/t")"
copy
sed -i 's/^\(| riscv64 | riscv64-linux-gnu | 64-bit | little |\) pointer | [0-9]* bytes |/\1 ? | TBD |/' \
    "$work/t/docs/portability.md"
check "a row whose kinds are unknown" \
    "docs/portability.md: a row of no known kinds: | riscv64 | riscv64-linux-gnu | 64-bit | little | ? | TBD |" \
    "$(problems "$work/t")"
finish
