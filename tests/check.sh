# check.sh: the little that the shell checks share; sourced, not run.
# SPDX-License-Identifier: MIT
failures=0 checks=0

check() {	# check WHAT EXPECTED ACTUAL
	checks=$((checks + 1))
	if [ "$2" = "$3" ]; then
		echo "ok: $1"
	else
		printf 'FAIL: %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
		failures=$((failures + 1))
	fi
}

finish() {	# the closing count, and the exit status that goes with it
	echo "$((checks - failures)) passed, $failures failed"
	[ "$failures" -eq 0 ]
	exit
}
