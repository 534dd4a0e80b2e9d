#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# abi_check.sh: the shared library's ABI, types included, is the committed
# baseline's.  Types come from debug information: a copy without it would
# leave abidiff only the symbols to compare, and pass whatever the types.
#
# The baseline is abidw's description, byte for byte, which -w writes
# and -c compares.
#
#   abi_check.sh ABIDIFF ABIDW BASELINE LIBRARY [EARLIER...]
#   abi_check.sh -w|-c ABIDW BASELINE LIBRARY [SKIP_REASON]
#
# Each EARLIER is an earlier release's baseline: against it the library
# may only have added (abidiff's status 4, nothing removed or changed),
# as a release that keeps the SONAME may.
# A SKIP_REASON that is not empty skips -c with it: the build sets it for
# a configuration whose description cannot be the baseline's.
set -u
# No corpus or build paths, no line numbers: the same library is
# described the same way from any checkout.
describe() {	# describe ABIDW LIBRARY
	"$1" --no-corpus-path --no-comp-dir-path --short-locs --no-show-locs "$2"
}
case ${1:-} in
-w)
	describe "$2" "$4" >"$3.tmp" && mv "$3.tmp" "$3"
	exit ;;
-c)
	. "$(dirname "$0")/../common/check.sh"
	if [ -n "${5:-}" ]; then
		skip "the baseline, byte for byte" "$5"
		finish
	fi
	check "the baseline is abidw's description of the library, byte for byte" "" \
	    "$(describe "$2" "$4" | cmp - "$3" 2>&1)"
	finish ;;
esac
abidiff=$1 abidw=$2 baseline=$3 lib=$4
shift 4
. "$(dirname "$0")/../common/check.sh"

check "the library's types can be read: abidw describes its functions" yes \
    "$("$abidw" --no-corpus-path "$lib" | grep -q '<function-decl name=.*_vwarnc' && echo yes || echo no)"
"$abidiff" --no-show-locs "$baseline" "$lib"
check "abidiff finds no change from the baseline" 0 $?
for earlier; do
	report=$("$abidiff" --no-show-locs "$earlier" "$lib")
	status=$?
	printf '%s\n' "$report"
	check "against $(basename "$earlier"): additions only (status 4, nothing removed or changed)" \
	    "4 0 Removed, 0 Changed" \
	    "$status $(sed -n 's/^Functions changes summary: \(0 Removed, 0 Changed\),.*/\1/p' <<<"$report")"
done
finish
