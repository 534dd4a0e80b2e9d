#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# test.sh: build everything and run every test, on the host and on PowerPC,
# plain and under the sanitizers and valgrind, against musl and for coverage: the
# workflow preset of each build (CMakePresets.json), counted from ctest's
# JUnit file; N builds at a time (--jobs N; default: one for every four
# cores), sharing the cores.
set -u
cd "$(dirname "$0")/.." || exit 1
. scripts/build_and_test.sh

# Each build is a workflow preset of CMakePresets.json, read by cmake
# (scripts/presets.cmake), which the row test installs first; "cross" is
# the matrix's (scripts/matrix.sh).  The Debian packages that a build
# needs are the rows test and test-NAME of scripts/packages.txt.
usage() {
	echo "usage: scripts/test.sh [--jobs N] [BUILD...] | --list    (default: all of ${all[*]:-the workflow presets but cross})"
}
if [ "${1:-}" = --jobs ]; then
	jobs_option "${2:-}" || { all=(); usage >&2; exit 2; }
	shift 2
fi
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
mkdir -p build
# The cores shared among the builds run at once.
share=$(( $(nproc) / jobs > 1 ? $(nproc) / jobs : 1 ))
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$share}

# one NAME: builds and tests it; what it says into build/NAME.report,
# and into build/NAME.summary its status, its summary line and its counts
one() {
	local name=$1 rc
	: >"build/$name.log"
	build_and_test "$name" >"build/$name.report"
	rc=$?
	if [ $rc -eq 2 ]; then
		printf '1\n%s\n0 0 0\n' "$name: build FAILED (see build/$name.log)" >"build/$name.summary"
		return 1
	fi
	# What the build's tools wrote for the reader: ctest's JUnit file,
	# and the coverage build's report.
	{ junit_failed "build/$name/ctest-junit.xml" | sed "s|^|failed: |; s|\$| (see build/$name.log)|"
	  junit_skips "build/$name/ctest-junit.xml" "build/$name" | sed 's/^/skipped: /'
	  cat "build/$name/coverage-lines.txt" "build/$name/coverage-branches.txt" 2>/dev/null; } \
	    >>"build/$name.report"
	{ echo "$rc"
	  if [ "$total" -eq 0 ]; then
		echo "$name: build/$name: no test ran"
	  else
		echo "$name: $passed passed, $failed failed, $skipped skipped"
	  fi
	  echo "$passed $failed $skipped"; } >"build/$name.summary"
	return $rc
}

status=0
for name in "${builds[@]}"; do
	at_most "$jobs"
	rm -f "build/$name.report" "build/$name.summary"
	one "$name" &
done
at_most 1
# Each build's report in their order, once all have ended.
summary=()
for name in "${builds[@]}"; do
	echo "== $name"
	cat "build/$name.report" 2>/dev/null
	if { read -r rc && read -r line && read -r p f k; } <"build/$name.summary" 2>/dev/null; then
		summary+=("$line")
		tally_add "$p" "$f" "$k"
		[ "$rc" -eq 0 ] || status=1
	else
		summary+=("$name: FAILED (build/$name.log)")
		status=1
	fi
done

echo "== summary"
printf '%s\n' "${summary[@]}"
tally_line
exit $status
