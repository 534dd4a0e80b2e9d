#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# headers_check.sh: the family's compiles against the target model, as
# the build ran them, read the model's headers, the compiler's
# freestanding ones and <vwarnc.h>, which the model's <err.h> includes,
# and no other.
#
#   headers_check.sh BUILD_DIR MODEL_DIR FREESTANDING_DIR VWARNC_H OBJECT...
#
# Each OBJECT's compile wrote the headers that it read into OBJECT.d
# (the compiler's -MD, as CMake asks for it); target_lacking_header
# shows that a header the model lacks is found nowhere.
set -u
build=$1 model=$2 freestanding=$3 vwarnc_h=$4
shift 4
. "$(dirname "$0")/../common/check.sh"

model=$(realpath "$model") freestanding=$(realpath "$freestanding") vwarnc_h=$(realpath "$vwarnc_h")
for obj; do
	name=$(basename "$obj" .o)
	if [ ! -s "$obj.d" ]; then
		check "$name: the build wrote its dependency file" yes no
		continue
	fi
	headers=$(dependency_headers "$obj.d" "$build")
	echo "$name: $(tr '\n' ' ' <<<"$headers")"
	check "$name reads the model's headers" yes "$(grep -q "^$model/" <<<"$headers" && echo yes || echo no)"
	check "$name reads no header but the model's, the compiler's and <vwarnc.h>" "" \
	    "$(grep -vxE "($model|$freestanding)/.*|$vwarnc_h" <<<"$headers" | tr '\n' ' ')"
done
finish
