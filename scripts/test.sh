#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# test.sh: build everything and run every test, on the host and on PowerPC,
# plain and under the sanitizers and valgrind, against musl and for coverage: the
# workflow preset of each build (CMakePresets.json), counted from ctest's
# JUnit file.
set -u
cd "$(dirname "$0")/.." || exit 1
. scripts/build_and_test.sh

# Each build is a workflow preset of CMakePresets.json, read by cmake
# (scripts/presets.cmake), which the row test installs first; "cross" is
# the matrix's (scripts/matrix.sh).  The Debian packages that a build
# needs are the rows test and test-NAME of scripts/packages.txt.
usage() {
	echo "usage: scripts/test.sh [BUILD...] | --list    (default: all of ${all[*]:-the workflow presets but cross})"
}
case ${1:-} in
-h|--help) all=(); command -v cmake >/dev/null && mapfile -t all < <(cmake -P scripts/presets.cmake | grep -vx cross)
	usage; exit 0 ;;
--list) [ $# -eq 1 ] || { echo "error: --list takes no argument" >&2; all=(); usage >&2; exit 2; } ;;
esac
command -v cmake >/dev/null || scripts/setup.sh test || exit 1
mapfile -t all < <(cmake -P scripts/presets.cmake | grep -vx cross)
if [ "${1:-}" = --list ]; then
	printf '%s\n' "${all[@]}"
	exit 0
fi
builds=("$@")
[ ${#builds[@]} -gt 0 ] || builds=("${all[@]}")
rows=(test)
for name in "${builds[@]}"; do
	known build "$name" "${all[@]}" || { usage >&2; exit 2; }
	rows+=("test-$name")
done
writable build || exit 1
scripts/setup.sh "${rows[@]}" || exit 1
summary=() status=0

for name in "${builds[@]}"; do
	echo "== $name"
	mkdir -p build
	: >"build/$name.log"
	build_and_test "$name"
	case $? in
	0) ;;
	2) summary+=("$name: build FAILED (see build/$name.log)"); status=1; continue ;;
	*) status=1 ;;
	esac
	sed -n '/^Test project /,$p' "build/$name.log"
	junit_skips "build/$name/ctest-junit.xml" "build/$name" | sed 's/^/skipped: /'
	if [ "$total" -eq 0 ]; then
		summary+=("$name: build/$name: no test ran")
	else
		summary+=("$name: $passed passed, $failed failed, $skipped skipped")
	fi
	tally_add "$passed" "$failed" "$skipped"
done

echo "== summary"
printf '%s\n' "${summary[@]}"
tally_line
exit $status
