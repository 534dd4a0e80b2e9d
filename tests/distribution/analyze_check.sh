#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# analyze_check.sh: the examples that users copy pass clang's static
# analyzer with its va_list checks: every va_start has its va_end, no
# list is used uninitialised or after va_end, none is copied onto itself.
#
#   analyze_check.sh CLANG INCLUDE_DIR FIXTURE EXAMPLE...
#
# FIXTURE is a wrapper without its va_end, which the analyzer must report.
set -u
clang=$1 inc=$2 fixture=$3
shift 3
. "$(dirname "$0")/../common/check.sh"

# The analyzer's default checks too, but for dead stores: the manual's
# example opens a file and, being an example, goes no further with it.
analyze() {	# analyze FILE: the analyzer's reports on FILE, nothing if none
	"$clang" --analyze -Xclang -analyzer-checker=valist -Xclang -analyzer-disable-checker=deadcode \
	    -Xclang -analyzer-output=text \
	    -I"$inc/vwarnc" -I"$inc" "$1" -o /dev/null 2>&1 | grep -E 'warning|error'
}

check "the analyzer reports a lost va_end ($(basename "$fixture"))" 1 \
    "$(analyze "$fixture" | grep -c '\[valist\.Unterminated\]')"
for example; do
	check "$(basename "$example"): no va_list fault" "" "$(analyze "$example")"
done
finish
