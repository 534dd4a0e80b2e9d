#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# targets_check.sh: the steps of adding a target are all taken, and
# agree: its toolchain file, its row in scripts/matrix.sh, its row in
# docs/portability.md's table.  The same check on copies with one step
# left out shows that it sees each.
#
#   targets_check.sh SOURCE_DIR
set -u
src=$1
. "$(dirname "$0")/../common/check.sh"

# problems DIR: one line for each step left out or not agreeing, in the
# tree at DIR (scripts/matrix.sh, cmake/toolchains/, docs/portability.md)
problems() {
	local dir=$1 rows documented name triplet file f
	rows=$(sed -n '/^all_targets=(/,/^)/s/^\t"\([^ ]*\) \([^"]*\)"$/\1 \2/p' "$dir/scripts/matrix.sh")
	[ -n "$rows" ] || echo "scripts/matrix.sh: no row in all_targets"
	while read -r name triplet; do
		file=$dir/cmake/toolchains/$triplet.cmake
		if [ ! -f "$file" ]; then
			echo "$name: no cmake/toolchains/$triplet.cmake"
			continue
		fi
		grep -qx "set(cross_triplet $triplet)" "$file" ||
		    echo "$name: $triplet.cmake does not set cross_triplet to $triplet"
		grep -qx 'set(cross_qemu qemu-[a-z0-9_]*)' "$file" ||
		    echo "$name: $triplet.cmake sets no cross_qemu"
		grep -qx 'set(CMAKE_SYSTEM_PROCESSOR [a-z0-9_]*)' "$file" ||
		    echo "$name: $triplet.cmake sets no CMAKE_SYSTEM_PROCESSOR"
		# shellcheck disable=SC2016 # CMake's variable, written as it stands
		grep -qxF 'include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)' "$file" ||
		    echo "$name: $triplet.cmake does not include linux-gnu-cross.cmake"
	done <<<"$rows"
	# A cross toolchain file that no row runs.
	for f in "$dir"/cmake/toolchains/*.cmake; do
		grep -qF 'linux-gnu-cross.cmake)' "$f" || continue
		triplet=$(basename "$f" .cmake)
		grep -q " $triplet\$" <<<"$rows" ||
		    echo "cmake/toolchains/$triplet.cmake: no row of scripts/matrix.sh runs it"
	done
	documented=$(sed -n '/^## The targets/,/^## /s/^| \([a-z0-9]*\) | \([a-z0-9_-]*\) | .*/\1 \2/p' \
	    "$dir/docs/portability.md")
	[ "$(sort <<<"$rows")" = "$(sort <<<"$documented")" ] ||
	    diff <(sort <<<"$rows") <(sort <<<"$documented") |
	    sed -n 's/^< /docs\/portability.md: no row for /p; s/^> /docs\/portability.md: a row for no target: /p'
}

check "every target has its toolchain file and its row in the documents" "" "$(problems "$src")"
check "scripts/matrix.sh --list names the rows" \
    "$(sed -n '/^all_targets=(/,/^)/s/^\t"\([^ ]*\) .*/\1/p' "$src/scripts/matrix.sh" | tr '\n' ' ')" \
    "$("$src/scripts/matrix.sh" --list | tr '\n' ' ')"
if command -v qemu-ppc >/dev/null; then
	missing=$(sed -n 's/^set(cross_qemu \(.*\))$/\1/p' "$src"/cmake/toolchains/*.cmake | sort -u |
	    while read -r qemu; do command -v "$qemu" >/dev/null || echo "$qemu"; done)
	check "every cross_qemu is a program of qemu-user" "" "$missing"
else
	skip "every cross_qemu is a program of qemu-user" "qemu-user is not installed"
fi

# One step left out at a time, in a copy of the three places.
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copy() {
	rm -rf "$work/t"
	mkdir -p "$work/t/scripts" "$work/t/docs"
	cp -r "$src/cmake" "$work/t/"
	cp "$src/scripts/matrix.sh" "$work/t/scripts/"
	cp "$src/docs/portability.md" "$work/t/docs/"
}
copy
rm "$work/t/cmake/toolchains/riscv64-linux-gnu.cmake"
check "left out: the toolchain file" "riscv64: no cmake/toolchains/riscv64-linux-gnu.cmake" \
    "$(problems "$work/t")"
copy
sed -i 's/^set(cross_qemu .*//' "$work/t/cmake/toolchains/riscv64-linux-gnu.cmake"
check "left out: the toolchain file's qemu" "riscv64: riscv64-linux-gnu.cmake sets no cross_qemu" \
    "$(problems "$work/t")"
copy
sed -i '/^\t"riscv64 /d' "$work/t/scripts/matrix.sh"
check "left out: the row of the matrix" \
    "cmake/toolchains/riscv64-linux-gnu.cmake: no row of scripts/matrix.sh runs it
docs/portability.md: a row for no target: riscv64 riscv64-linux-gnu" "$(problems "$work/t")"
copy
sed -i '/^| riscv64 /d' "$work/t/docs/portability.md"
check "left out: the row of the document" "docs/portability.md: no row for riscv64 riscv64-linux-gnu" \
    "$(problems "$work/t")"
finish
