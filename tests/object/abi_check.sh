#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# abi_check.sh: the shared library's ABI, types included, is the committed
# baseline's.  Types come from debug information: a copy without it would
# leave abidiff only the symbols to compare, and pass whatever the types.
#
#   abi_check.sh ABIDIFF ABIDW BASELINE LIBRARY
set -u
abidiff=$1 abidw=$2 baseline=$3 lib=$4
. "$(dirname "$0")/../common/check.sh"

check "the library's types can be read: abidw describes its functions" yes \
    "$("$abidw" --no-corpus-path "$lib" | grep -q '<function-decl name=.*_vwarnc' && echo yes || echo no)"
"$abidiff" --no-show-locs "$baseline" "$lib"
check "abidiff finds no change from the baseline" 0 $?
finish
