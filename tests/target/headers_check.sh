#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# headers_check.sh: the family's compiles against the target model, as
# the build ran them, read the model's headers, the compiler's
# freestanding ones and <vwarnc.h>, which the model's <err.h> includes,
# and no other.
#
#   headers_check.sh CMAKE DATABASE MODEL_DIR FREESTANDING_DIR VWARNC_H OBJECT...
#
# Each OBJECT's compile is the build's own, from the compilation
# DATABASE; target_lacking_header shows that a header the model lacks
# is found nowhere.
set -u
cmake=$1 db=$2 model=$3 freestanding=$4 vwarnc_h=$5
shift 5
. "$(dirname "$0")/../common/check.sh"

model=$(realpath "$model") freestanding=$(realpath "$freestanding") vwarnc_h=$(realpath "$vwarnc_h")
for obj; do
	name=$(basename "$obj" .o)
	if ! headers=$(compile_headers "$cmake" "$db" "$obj"); then
		check "$name: the build has a compile command for it" yes no
		continue
	fi
	echo "$name: $(tr '\n' ' ' <<<"$headers")"
	check "$name reads the model's headers" yes "$(grep -q "^$model/" <<<"$headers" && echo yes || echo no)"
	check "$name reads no header but the model's, the compiler's and <vwarnc.h>" "" \
	    "$(grep -vxE "($model|$freestanding)/.*|$vwarnc_h" <<<"$headers" | tr '\n' ' ')"
done
finish
