#!/bin/bash
# SPDX-License-Identifier: MIT
# archive_check.sh: the static library defines what the shared one exports.
#
#   archive_check.sh NM ARCHIVE
set -u
nm=$1 archive=$2
. "$(dirname "$0")/check.sh"

"$nm" "$archive"
# Defined symbols that a program's link can see, as "type name".
defined=$("$nm" -g --defined-only "$archive" | awk 'NF == 3 { print $2, $3 }' |
    sort | tr '\n' ';')
check "defines _vwarnc (global) and vwarnc (weak), and nothing else" \
    "T _vwarnc;W vwarnc;" "$defined"

finish
