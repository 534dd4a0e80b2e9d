#!/bin/bash
# man_lint.sh: mandoc finds nothing to say about the manual page.
#
#   man_lint.sh MANDOC PAGE
set -u
mandoc=$1 page=$2
if [ ! -x "$mandoc" ]; then
	echo "FAIL: mandoc (Debian package mandoc) is not installed"
	exit 1
fi
# Without a mandoc.db, mandoc notes for each cross-reference found on disk
# that the machine's database lacks it: a remark on the machine, not the page.
out=$(mktemp)
trap 'rm -f "$out"' EXIT
"$mandoc" -Tlint "$page" >"$out" 2>&1
status=$?
report=$(grep -v 'outdated mandoc.db lacks .* entry' "$out")
echo "mandoc -Tlint: ${report:-nothing to report} (exit $status)"
[ -z "$report" ] && [ "$status" -eq 0 ] &&
    "$mandoc" -Tutf8 "$page" >/dev/null
