#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# cancel_test.sh: a thread cancelled while it loops on the routine unwinds
# through it; first the same loop without the routine shows that such a
# thread can be cancelled here at all.
#
#   cancel_test.sh LIMIT WHERE C_RUNNER [EMULATOR...]
#
# LIMIT is the seconds that each run may take.  WHERE names what may keep
# the bare loop from passing, the emulator; "" where the bare loop must
# pass.
# Where the bare loop fails, the case is skipped with what it did; where
# the runner knows that it cannot run, with the runner's reason.
set -u
limit=$1 where=$2 prog=$3
shift 3
launcher=("$@")
. "$(dirname "$0")/../common/check.sh"

run() {	# run MODE (c_runner --loop MODE): what the program printed, or how it ended
	local out rc
	out=$(timeout "$limit" "${launcher[@]}" "$prog" --loop "$1" 2>&1)
	rc=$?
	echo "$out" >&2
	case $rc in
	0) echo passed ;;
	77) echo "skipped: ${out##*skipped: cancellation in a loop: }" ;;
	124) echo "hung (no answer in $limit s)" ;;
	*) echo "failed (exit $rc): ${out##*$'\n'}" ;;
	esac
}

bare=$(run bare)
case $bare in
"skipped: "*)
	skip "cancellation in a loop" "${bare#skipped: }"
	finish ;;
esac
if [ "$bare" != passed ] && [ -n "$where" ]; then
	skip "cancellation in a loop" "$where: a thread that loops on fprintf is not both cancelled and unwound (the bare loop, without the routine: $bare)"
	finish
fi
check "the bare loop, without the routine, is cancelled" passed "$bare"
check "a thread looping on vwarnc is cancelled, its cleanup handler run" passed "$(run routine)"
check "a thread looping on warnc is cancelled, its cleanup handler run" passed "$(run warnc)"
finish
