# build_and_test.sh: configure, build and test one build tree; sourced.
# SPDX-License-Identifier: MIT

# build_and_test NAME CMAKE-ARGS...: builds build/NAME (log: build/NAME.log),
# runs its tests into build/NAME/ctest.log, and sets passed, failed,
# skipped and total.  Fails if a test failed; returns 2 if it did not build.
# A missing tool fails the configure step: no test is left out here.
build_and_test() {
	local name=$1 dir=build/$1 log=build/$1.log rc
	shift
	passed=0 failed=0 skipped=0 total=0
	mkdir -p build
	echo "configure: cmake -S . -B $dir -DVWARNC_REQUIRE_ALL_TESTS=ON $*"
	if ! { cmake -S . -B "$dir" -DVWARNC_REQUIRE_ALL_TESTS=ON "$@" && cmake --build "$dir" -j "$(nproc)"; } >>"$log" 2>&1; then
		tail -40 "$log"
		return 2
	fi
	# Each test has a limit of its own; this one catches any that has none.
	ctest --test-dir "$dir" -j "$(nproc)" --timeout 900 --output-on-failure \
	    >"$dir/ctest.log" 2>&1
	rc=$?
	read -r failed total < <(sed -nE 's/.* ([0-9]+) tests failed out of ([0-9]+).*/\1 \2/p' \
	    "$dir/ctest.log")
	failed=${failed:-0} total=${total:-0}
	skipped=$(grep -c '(Skipped)' "$dir/ctest.log")
	passed=$((total - failed - skipped))
	return $rc
}

# known WHAT NAME VALID...: fails, naming NAME and the valid ones, unless
# NAME is one of them.
known() {
	local what=$1 name=$2 valid
	shift 2
	for valid; do
		[ "$name" = "$valid" ] && return 0
	done
	echo "error: unknown $what '$name'; valid: $*" >&2
	return 1
}
