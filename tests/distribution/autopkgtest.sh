#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# autopkgtest.sh: Debian's autopkgtest, with its null runner (this
# machine), runs debian/tests against the packages in DEB_DIR.
#
#   autopkgtest.sh DEB_DIR     (as root; DEB_DIR as scripts/package.sh leaves it)
#
# It refuses to run where the packages are installed already, and purges
# afterwards every package that the run installed, its own and the
# tests' dependencies.
set -u
root=$(cd "$(dirname "$0")/../.." && pwd) || exit 1
# shellcheck source=tests/distribution/packages.sh
. "$root/tests/distribution/packages.sh"
deb_dir "tests/distribution/autopkgtest.sh DEB_DIR    (as root)" "$@"
untouched_or_stop
"$root/scripts/setup.sh" autopkgtest || exit 1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

every_installed() {	# every package that dpkg knows as installed
	dpkg-query -W -f='${db:Status-Status} ${binary:Package}\n' | awk '$1 == "installed" { print $2 }' | sort
}
every_installed >"$work/before"
autopkgtest --output-dir "$work/out" "${files[@]}" "$root" -- null >"$work/log" 2>&1
status=$?
every_installed >"$work/after"
grep -vE '^autopkgtest \[' "$work/log" | grep -E '^[a-z-]+ +(PASS|FAIL|SKIP|FLAKY)|^(ok|FAIL): ' || true
if [ $status -ne 0 ]; then
	# What each failed test printed, as autopkgtest kept it.
	while read -r test; do
		for stream in stdout stderr; do
			[ -s "$work/out/$test-$stream" ] || continue
			echo "== $test, its $stream:"
			tail -20 "$work/out/$test-$stream"
		done
	done < <(awk '$2 == "FAIL" { print $1 }' "$work/out/summary" 2>/dev/null)
	[ -s "$work/out/summary" ] || tail -40 "$work/log"
	echo "error: autopkgtest exited with $status" >&2
fi
added=$(comm -13 "$work/before" "$work/after")
if [ -n "$added" ]; then
	# shellcheck disable=SC2086 # one package a word
	dpkg --purge $added >"$work/purge.log" 2>&1 || { cat "$work/purge.log"; status=1; }
	echo "purged what the run installed: $(tr '\n' ' ' <<<"$added")"
fi
[ -z "$(installed)" ] || { echo "error: $(installed)still installed" >&2; status=1; }
exit $status
