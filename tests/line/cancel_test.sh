#!/bin/bash
# SPDX-License-Identifier: MIT
# cancel_test.sh: a thread cancelled while it loops on the routine unwinds
# through it; first the same loop without the routine shows that the
# emulator can cancel such a thread at all.
#
#   cancel_test.sh LIMIT PROGRAM [EMULATOR...]
#
# LIMIT is the seconds that each run may take.  On the host the bare loop
# must pass; under an emulator whose bare loop fails, the case is skipped
# with what the bare loop did.
set -u
limit=$1 prog=$2
shift 2
launcher=("$@")
. "$(dirname "$0")/../common/check.sh"

run() {	# run MODE: what the program printed, or how it ended
	local out rc
	out=$(timeout "$limit" "${launcher[@]}" "$prog" "$1" 2>&1)
	rc=$?
	echo "$out" >&2
	case $rc in
	0) echo passed ;;
	124) echo "hung (no answer in $limit s)" ;;
	*) echo "failed (exit $rc): ${out##*$'\n'}" ;;
	esac
}

bare=$(run bare)
if [ "$bare" != passed ] && [ ${#launcher[@]} -gt 0 ] && [[ $(basename "${launcher[0]}") == qemu-* ]]; then
	skip "cancellation in a loop" "$(basename "${launcher[0]}") does not unwind a thread cancelled in a loop on fprintf (the bare loop, without the routine: $bare)"
	finish
fi
check "the bare loop, without the routine, is cancelled" passed "$bare"
check "a thread looping on the routine is cancelled, its cleanup handler run" passed "$(run routine)"
finish
