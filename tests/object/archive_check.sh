#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# archive_check.sh: the static library defines the family's routines,
# and its platform layer under the library's own name.
#
#   archive_check.sh NM ARCHIVE PLATFORM FACTS ROUTINE...
#
# PLATFORM is ON when the archive holds the platform layer; FACTS is the
# build's file of its target's facts; the ROUTINEs are those that it
# must define, each as _ROUTINE and its weak alias ROUTINE.
set -u
nm=$1 archive=$2 platform=$3 facts=$4
shift 4
. "$(dirname "$0")/../common/check.sh"

"$nm" -P "$archive"
# Defined symbols that a program's link can see, as "type name", but for
# the compiler's own PC thunks (i686, SPARC), one copy of which every
# object of a link shares.  nm -P: "name type value [size]", and a line
# "archive[member]:" before each member's, whose path may hold blanks.
defined=$("$nm" -P -g --defined-only "$archive" | awk '/\]:$/ { next } NF >= 3 { print $2, $1 }' |
    grep -v '^[TW] __[a-z0-9]*[._]get_pc_thunk\.' | LC_ALL=C sort | tr '\n' ';')
# With descriptors (ELFv1) a function's symbol names its descriptor, in
# the data section .opd.
code=T
[ "$(abi_fact "$facts" descriptors)" = ON ] && code=D
expected=$(for routine; do echo "$code _$routine"; echo "W $routine"; done
    [ "$platform" = ON ] && echo "$code __vwarnc_getprogname")
check "defines $* (each global, with its weak alias), and nothing else of its own" \
    "$(LC_ALL=C sort <<<"$expected" | tr '\n' ';')" "$defined"

finish
