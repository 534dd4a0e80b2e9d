#!/bin/bash
# SPDX-FileCopyrightText: 2027 the vwarnc authors
# SPDX-License-Identifier: MIT
# locale_test.sh: the host suite passes under another locale than C, as a
# plain user's shell has one (fr_CH.UTF-8), and that locale is in
# effect: a tool that the suite runs prints in French.
#
#   locale_test.sh SOURCE_DIR     (as root the first time: it installs locales-all)
set -u
src=$(realpath "${1:?usage: tests/distribution/locale_test.sh SOURCE_DIR}")
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"
"$src/scripts/setup.sh" test locale_test || exit 1
# check.sh speaks C for its own checks; the suite below gets the locale.
french=(env LC_ALL=fr_CH.UTF-8)
check "the locale is in effect: readelf speaks French" yes \
    "$("${french[@]}" readelf -h /bin/sh | grep -q '^ *Classe:' && echo yes || echo no)"
"${french[@]}" cmake -S "$src" -B "$work/build" -DVWARNC_BUILD_TESTS=ON >"$work/log" 2>&1 &&
    "${french[@]}" cmake --build "$work/build" -j "$(nproc)" >>"$work/log" 2>&1
status=$?
[ $status -eq 0 ] || tail -20 "$work/log"
check "the host build configures and builds under fr_CH.UTF-8" 0 $status
"${french[@]}" ctest --test-dir "$work/build" -j "$(nproc)" --output-on-failure \
    --output-junit "$work/junit.xml" >"$work/ctest.log" 2>&1
status=$?
[ $status -eq 0 ] || grep -A15 -- '^FAIL\|Failed' "$work/ctest.log" | head -60
check "the host suite passes under fr_CH.UTF-8, more than no test among it" "0 yes" \
    "$status $(ran_and_passed "$work/junit.xml" | grep -q passed && echo yes)"
echo "under fr_CH.UTF-8: $(ran_and_passed "$work/junit.xml")"
finish
