#!/bin/bash
# SPDX-License-Identifier: MIT
# scripts_check.sh: the quick-start scripts refuse what they do not know,
# attempt every build, configure each as they say, and fail when one fails.
#
#   scripts_check.sh SOURCE_DIR
set -u
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/../common/check.sh"

# refuses SCRIPT WHAT VALID NAME...: exit 2, and one line naming the first
# unknown NAME and the valid ones
refuses() {
	local script=$1 what=$2 valid=$3 out status bad name
	shift 3
	for name; do
		grep -qxF -- "$name" <<<"${valid// /$'\n'}" || { bad=$name; break; }
	done
	out=$("$src/scripts/$script" "$@" 2>&1)
	status=$?
	check "$script $*: refused with exit 2" 2 "$status"
	check "$script $*: names '$bad' and the valid ones" "error: unknown $what '$bad'; valid: $valid" "$out"
}

builds="host powerpc asan-ubsan tsan valgrind"
targets=$(sed -n 's/^\t"\([a-z0-9]*\) .*"$/\1/p' "$src/scripts/matrix.sh" | tr '\n' ' ' | sed 's/ $//')
refuses test.sh build "$builds" hots
refuses test.sh build "$builds" h
refuses test.sh build "$builds" host hosts
refuses matrix.sh target "$targets" armm
refuses matrix.sh target "$targets" powerpc armm
refuses matrix.sh target "$targets" power

# test.sh in a copy of the scripts, with cmake, ctest and dpkg-query
# stubbed: what it configures, and what it makes of a failure.  A build
# named in STUB_BUILD_FAILS fails to build, one in STUB_TEST_FAILS has a
# test that fails.
mkdir -p "$work/tree/scripts" "$work/bin"
cp "$src"/scripts/{test.sh,build_and_test.sh,setup.sh} "$work/tree/scripts/"
cat >"$work/bin/cmake" <<'STUB'
#!/bin/bash
[ "$1" = -S ] && echo "cmake $*" >>"$STUB_LOG"
while [ $# -gt 0 ]; do
	case $1 in
	-B) mkdir -p "$2" ;;
	--build) [[ " ${STUB_BUILD_FAILS:-} " == *" ${2#build/} "* ]] && exit 1 ;;
	esac
	shift
done
exit 0
STUB
cat >"$work/bin/ctest" <<'STUB'
#!/bin/bash
dir=${2#build/}
if [[ " ${STUB_TEST_FAILS:-} " == *" $dir "* ]]; then
	echo "50% tests passed, 1 tests failed out of 2"
	exit 8
fi
echo "100% tests passed, 0 tests failed out of 2"
STUB
printf '#!/bin/sh\necho "install ok installed"\n' >"$work/bin/dpkg-query"
chmod +x "$work/bin"/*

stubbed() {	# stubbed [VAR=VALUE...]: test.sh with no argument; its exit status
	env PATH="$work/bin:$PATH" STUB_LOG="$work/calls" "$@" \
	    bash "$work/tree/scripts/test.sh" >"$work/out" 2>&1
}
: >"$work/calls"
stubbed
check "test.sh with no argument: passes when every build passes" 0 $?
check "test.sh with no argument: configures all five builds, every test required" \
    "$(for b in $builds; do echo "build/$b required"; done)" \
    "$(awk '{ req = "NOT required"
	for (i = 1; i <= NF; i++) { if ($i == "-B") dir = $(i + 1); if ($i == "-DVWARNC_REQUIRE_ALL_TESTS=ON") req = "required" }
	print dir, req }' "$work/calls")"
check "test.sh shows each configure command" 5 "$(grep -c '^configure: cmake -S \. -B build/[a-z-]* -DVWARNC_REQUIRE_ALL_TESTS=ON' "$work/out")"
stubbed STUB_BUILD_FAILS=tsan
check "test.sh: a build that fails fails the run" 1 $?
check "test.sh: the failed build is named" "tsan: build FAILED (see build/tsan.log)" \
    "$(grep '^tsan:' "$work/out")"
stubbed STUB_TEST_FAILS=powerpc
check "test.sh: a test that fails fails the run" 1 $?
check "test.sh: its failure is counted" "total: 9 passed, 1 failed, 0 skipped" \
    "$(grep '^total:' "$work/out")"

finish
