#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# libc_headers_check.sh: the library's sources, as the build compiles
# them, see the headers of one C library alone, the compiler's own and the
# project's.
#
#   libc_headers_check.sh CMAKE CXX LIBC_INCLUDE_DIR SOURCE_DIR DATABASE OBJECT...
#
# Each OBJECT's compile is the build's own, from the compilation
# DATABASE.
set -u
cmake=$1 cxx=$2 libc=$3 src=$4 db=$5
shift 5
. "$(dirname "$0")/../common/check.sh"
compiler=$(dirname "$("$cxx" -print-libgcc-file-name)")

for obj; do
	name=$(basename "$obj" .o)
	if ! headers=$(compile_headers "$cmake" "$db" "$obj"); then
		check "$name: the build has a compile command for it" yes no
		continue
	fi
	echo "$name: $(tr '\n' ' ' <<<"$headers")"
	check "$name sees $(basename "$libc")'s headers, the compiler's and its own alone" "" \
	    "$(grep -vE "^($libc|$compiler|$src/include|$src/platform/(host|wasi))/" <<<"$headers" | tr '\n' ' ')"
	check "$name sees that C library's headers at all" yes \
	    "$(grep -q "^$libc/" <<<"$headers" && echo yes || echo no)"
done
finish
