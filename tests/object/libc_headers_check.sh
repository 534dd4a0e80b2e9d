#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# libc_headers_check.sh: the library's sources see the headers of one C
# library alone, the compiler's own and the project's.
#
#   libc_headers_check.sh CXX "FLAGS" LIBC_INCLUDE_DIR SOURCE_DIR SOURCE...
set -u
cxx=$1 flags=$2 libc=$3 src=$4
shift 4
. "$(dirname "$0")/../common/check.sh"
compiler=$(dirname "$("$cxx" -print-libgcc-file-name)")

read -ra flags <<<"$flags"
for source; do
	headers=$("$cxx" "${flags[@]}" -I"$src/include" -I"$src/platform/host" -M "$source" |
	    tr ' \\' '\n\n' | sed -n 's|^\(/.*\.h\)$|\1|p' | sort -u)
	echo "$(basename "$source"): $(tr '\n' ' ' <<<"$headers")"
	check "$(basename "$source") sees $(basename "$libc")'s headers, the compiler's and its own alone" "" \
	    "$(grep -vE "^($libc|$compiler|$src/include|$src/platform/host)/" <<<"$headers" | tr '\n' ' ')"
	check "$(basename "$source") sees that C library's headers at all" yes \
	    "$(grep -q "^$libc/" <<<"$headers" && echo yes || echo no)"
done
finish
