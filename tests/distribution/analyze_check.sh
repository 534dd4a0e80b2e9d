#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# analyze_check.sh: the examples that users copy pass clang's static
# analyzer with its va_list checks: every va_start has its va_end, no
# list is used uninitialised or after va_end, none is copied onto itself.
#
#   analyze_check.sh CLANG INCLUDE_DIR FIXTURE EXAMPLE...
#
# FIXTURE is a wrapper without its va_end, which the analyzer must report;
# an EXAMPLE that is a folder stands for the C files in it.
set -u
clang=$1 inc=$2 fixture=$3
shift 3
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"

# The analyzer's default checks too, but for dead stores: the manual's
# example opens a file and, being an example, goes no further with it.
analyze() {	# analyze FILE: the analyzer's reports on FILE, nothing if none
	"$clang" --analyze -Xclang -analyzer-checker=valist -Xclang -analyzer-disable-checker=deadcode \
	    -Xclang -analyzer-output=text \
	    -I"$inc/vwarnc" -I"$inc" "$1" -o "$work/analyzed" 2>&1 | grep -E 'warning|error'
}

check "the analyzer reports a lost va_end ($(basename "$fixture"))" 1 \
    "$(analyze "$fixture" | grep -c '\[valist\.Unterminated\]')"
examples=()
for example; do
	if [ -d "$example" ]; then
		examples+=("$example"/*.c)
	else
		examples+=("$example")
	fi
done
for example in "${examples[@]}"; do
	check "$(basename "$example"): no va_list fault" "" "$(analyze "$example")"
done
finish
