#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# linkage_check.sh: the module gives both of its names C linkage itself.
# Against the model's <err.h>, the object defines vwarnc and _vwarnc
# undecorated; after an <err.h> that declares vwarnc with C++ linkage,
# the compile fails on the conflict, rather than exporting a C++ name.
#
#   linkage_check.sh CXX OPTIONS FREESTANDING_DIR MODEL_INCLUDE_DIR INCLUDE_DIR SOURCE NM FACTS
#
# OPTIONS are the target object's compile options, as CMake lists them
# (separated by ";"); FACTS is the build's file of its target's facts.
set -u
cxx=$1 freestanding=$3 model=$4 include=$5 src=$6 nm=$7 facts=$8
IFS=';' read -ra options <<<"$2"
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"

compile() {	# compile INCLUDE_DIR: the module's object against those headers
	"$cxx" -std=c++11 "${options[@]}" -c -nostdinc -isystem "$freestanding" -I"$1" -I"$model" -I"$include" \
	    "$src" -o "$work/vwarnc.o" >"$work/log" 2>&1
}

# With descriptors (ELFv1) a function's symbol names its descriptor, in
# the data section .opd.
code=T
[ "$(abi_fact "$facts" descriptors)" = ON ] && code=D
compile "$model" || cat "$work/log"
check "against the model's <err.h>: vwarnc weak, _vwarnc strong, both plain" \
    "_vwarnc $code|vwarnc W|" \
    "$("$nm" -P --defined-only "$work/vwarnc.o" 2>&1 | awk '$1 ~ /vwarnc/ { printf "%s %s|", $1, $2 }')"

mkdir "$work/cxx"
printf '#include <stdarg.h>\nvoid vwarnc(int, const char *, va_list);\n' >"$work/cxx/err.h"
compile "$work/cxx"
status=$?
check "after a C++-linkage vwarnc: the compile fails, naming the linkage" "fails: linkage" \
    "$([ $status -ne 0 ] && echo fails): $(grep -o -m1 'linkage' "$work/log")"
finish
