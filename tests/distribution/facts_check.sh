#!/bin/bash
# SPDX-FileCopyrightText: 2027 the vwarnc authors
# SPDX-License-Identifier: MIT
# facts_check.sh: a cross build whose toolchain file lacks a fact that
# the object checks require is refused when configuring, naming the
# fact, rather than built for checks that would fail later without it.
#
#   facts_check.sh CMAKE SOURCE_DIR TRIPLET
#
# TRIPLET names the toolchain file of cmake/toolchains/ whose compilers
# this machine has (the host's own, by its triplet); wasm32-wasi's is
# tried too where its toolchain is installed.  Each fact is taken out of
# a copy of the files, one at a time.
set -u
cmake=$1 src=$2 triplet=$3
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"

# configure FILE FACT: the copy of FILE without FACT, configured; its
# first message of the library's
configure() {
	local dir=$work/$1-$2
	mkdir -p "$dir"
	cp -r "$src/cmake/toolchains" "$dir/toolchains"
	sed -i "/^set(vwarnc_$2 /d" "$dir/toolchains/$1.cmake"
	"$cmake" -S "$src" -B "$dir/build" --toolchain "$dir/toolchains/$1.cmake" \
	    -DVWARNC_BUILD_TESTS=ON -DVWARNC_BUILD_EXAMPLES=OFF -DVWARNC_LINT=OFF \
	    >"$dir/log" 2>&1 && { echo configures; return; }
	tr -s ' \n' '  ' <"$dir/log" | grep -o 'vwarnc: the toolchain file of [^(]*' | head -1 | sed 's/ $//'
}

rows=()
for fact in abi_elf abi_pic_relocs abi_address_reloc; do
	rows+=("$triplet $fact")
done
if echo 'int main(void) { return 0; }' |
    clang --target=wasm32-wasi --sysroot=/usr -x c - -o "$work/probe.wasm" 2>/dev/null; then
	rows+=("wasm32-wasi abi_wasm")
else
	skip "wasm32-wasi without abi_wasm" "no clang for wasm32-wasi with wasi-libc here (the row wasi_test of scripts/packages.txt)"
fi
# Side by side: each configure is a few seconds of the compilers' checks.
for row in "${rows[@]}"; do
	read -r file fact <<<"$row"
	configure "$file" "$fact" >"$work/$file-$fact.result" &
done
wait
for row in "${rows[@]}"; do
	read -r file fact <<<"$row"
	check "$file.cmake without vwarnc_$fact: refused, naming it" \
	    "vwarnc: the toolchain file of $file sets no vwarnc_$fact" "$(cat "$work/$file-$fact.result")"
done
finish
