#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# libc_headers_check.sh: the library's sources, as the build compiles
# them, see the headers of one C library alone, the compiler's own and the
# project's.
#
#   libc_headers_check.sh CXX LIBC_INCLUDE_DIR SOURCE_DIR BUILD_DIR OBJECT...
#
# Each OBJECT's compile wrote the headers that it read into OBJECT.d (the
# compiler's -MD, as CMake asks for it), with paths relative to BUILD_DIR.
set -u
cxx=$1 libc=$2 src=$3 build=$4
shift 4
. "$(dirname "$0")/../common/check.sh"
compiler=$(dirname "$("$cxx" -print-libgcc-file-name)")

for obj; do
	name=$(basename "$obj" .o)
	if [ ! -s "$obj.d" ]; then
		check "$name: the build wrote its dependency file" yes no
		continue
	fi
	headers=$(dependency_headers "$obj.d" "$build")
	echo "$name: $(tr '\n' ' ' <<<"$headers")"
	check "$name sees $(basename "$libc")'s headers, the compiler's and its own alone" "" \
	    "$(grep -vE "^($libc|$compiler|$src/include|$src/platform/(host|wasi))/" <<<"$headers" | tr '\n' ' ')"
	check "$name sees that C library's headers at all" yes \
	    "$(grep -q "^$libc/" <<<"$headers" && echo yes || echo no)"
done
finish
