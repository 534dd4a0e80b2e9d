# shellcheck shell=bash
# build_and_test.sh: what the build-and-test scripts share; sourced.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT

# build_and_test NAME [PRESET]: builds and tests build/NAME (log:
# build/NAME.log) by the workflow preset PRESET (default: NAME), as
# cmake --workflow --preset runs it; for the preset "cross", the caller
# sets VWARNC_TARGET and VWARNC_TRIPLET.  The steps are told apart by
# what each leaves behind: the configure step CMake's file API reply (a
# query of the codemodel, made first), the test step ctest's JUnit file,
# build/NAME/ctest-junit.xml, from which passed, failed, skipped and
# total are set.  Returns 2 if it did not configure or build, else the
# workflow's status (the test presets fail a run in which no test ran;
# the coverage workflow's report comes after the tests), or 1 where NAME
# is a matrix target's and the build another's.  A missing tool fails
# the configure step: no test is left out here.  A folder configured
# with another compiler than CC or CXX name is configured afresh, and
# says so.
# The builder's cores for the tests, unless the caller has said how many
# (the matrix shares them among its targets); the build presets say the
# build's.
export CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)}
# shellcheck disable=SC2034 # passed, failed, skipped and total are the callers'
build_and_test() {
	local name=$1 preset=${2:-$1} dir=build/$1 log=build/$1.log junit=$PWD/build/$1/ctest-junit.xml
	local otherwise built rc=0 fresh=() api=build/$1/.cmake/api/v1
	passed=0 failed=0 skipped=0 total=0
	writable build && writable "$dir" || return 2
	otherwise=$(configured_otherwise "$dir")
	if [ -n "$otherwise" ]; then
		echo "$dir: configured with $otherwise: configuring it afresh"
		fresh=(--fresh)
	fi
	rm -rf "$junit" "$api/reply"
	mkdir -p "$api/query" && : >"$api/query/codemodel-v2" || return 2
	set -- cmake --workflow --preset "$preset" "${fresh[@]}"
	echo "workflow: $*"
	"$@" >>"$log" 2>&1 || rc=1
	if ! compgen -G "$api/reply/index-*.json" >/dev/null; then
		echo "$dir: the configure step failed"
		tail -40 "$log"
		return 2
	fi
	if [ ! -s "$junit" ]; then
		echo "$dir: the build step failed"
		tail -40 "$log"
		return 2
	fi
	read -r total failed skipped < <(junit_counts "$junit")
	passed=$((total - failed - skipped))
	# A build named after a target is that target's, as CMake read its
	# toolchain file: a preset that lost the file builds for the host.
	built=$(fact "$(cat "$dir/target-facts.txt" 2>/dev/null)" target_name)
	[ "$built" = "$name" ] || [ -n "${matrix_entries+set}" ] || matrix_entries=$(matrix_targets)
	if [ "$built" != "$name" ] && grep -q "^$name " <<<"$matrix_entries"; then
		echo "$dir: built for ${built:-no target}, not for $name"
		return 1
	fi
	return $rc
}

# matrix_entries: what matrix_targets gave, once it has been asked.
# matrix_targets: "NAME TRIPLET" of each target of the matrix, in the
# order of their names: the toolchain files of cmake/toolchains/ that
# name a target and are not the host's own (vwarnc_target_matrix OFF), as
# CMake reads them
matrix_targets() {
	local f facts
	for f in cmake/toolchains/*.cmake; do
		facts=$(cmake -DTOOLCHAIN="$f" -P cmake/target_facts.cmake) || return 1
		[ -n "$(fact "$facts" target_name)" ] || continue
		[ "$(fact "$facts" target_matrix)" = OFF ] && continue
		printf '%s %s\n' "$(fact "$facts" target_name)" "$(basename "$f" .cmake)"
	done | sort
}

# fact FACTS NAME: the value of vwarnc_NAME in FACTS, the lines that
# cmake/target_facts.cmake prints
fact() {
	sed -n "s/^vwarnc_$2=//p" <<<"$1"
}

# junit_counts FILE: "TOTAL FAILED SKIPPED" of ctest's JUnit file, the
# disabled tests counted as skipped
junit_counts() {
	python3 "$(dirname "${BASH_SOURCE[0]}")/ctest_results.py" counts "$1"
}

# junit_failed FILE: the name of each failed test of ctest's JUnit file
junit_failed() {
	python3 "$(dirname "${BASH_SOURCE[0]}")/ctest_results.py" failed "$1"
}

# junit_skips JUNIT BUILD_DIR: "TEST: REASON" for each test that did not
# run: the skipped ones of ctest's JUnit file, with the reason as the
# test printed it ("skipped: REASON"), and the disabled ones of the
# build, with the reason that ctest --show-only=json-v1 gives their
# command
junit_skips() {
	python3 "$(dirname "${BASH_SOURCE[0]}")/ctest_results.py" skips "$1" "$2"
}

# configured_otherwise DIR: nothing, or how DIR's cache differs from what
# this run asks for.  A toolchain file names its own compilers; otherwise
# CC and CXX do, where set: each is compared with the cache's.
configured_otherwise() {
	local cache var lang env have
	[ -f "$1/CMakeCache.txt" ] || return 0
	# The cache as cmake lists it, the advanced entries too.
	cache=$(cmake -N -LA -B "$1" 2>/dev/null)
	grep -q '^CMAKE_TOOLCHAIN_FILE:[A-Z]*=.' <<<"$cache" && return
	for var in CC CXX; do
		lang=${var/#CC/C}
		env=${!var:-}
		[ -n "$env" ] || continue
		have=$(sed -n "s/^CMAKE_${lang}_COMPILER:[A-Z]*=//p" <<<"$cache")
		if [ "$(realpath -m "$(command -v "$env" || echo "$env")")" != "$(realpath -m "$have")" ]; then
			echo "$have as its ${lang/CXX/C++} compiler, where $var names $env"
			return
		fi
	done
}

# writable DIR: fails, saying once which folder and what to do, unless
# DIR can be written (or made) by this user; where DIR does not exist
# yet, the folder named is the one it would be made in
writable() {
	local want=$1 dir=$1 user owner
	while [ ! -e "$dir" ]; do
		dir=$(dirname "$dir")
	done
	[ -w "$dir" ] && return 0
	# A build daemon's user may have no name.
	user=$(id -un 2>/dev/null) || user="uid $(id -u)"
	owner=$(stat -c %U "$dir")
	dir=$(realpath -m "$dir")
	if [ "$dir" = "$(realpath -m "$want")" ]; then
		echo "error: $dir is not writable by $user (owner: $owner):" \
		    "run as its owner, or remove it as root (rm -rf $dir)" >&2
	else
		echo "error: $(realpath -m "$want") cannot be made: $dir is not writable by $user" \
		    "(owner: $owner): run as its owner" >&2
	fi
	return 1
}

# no_arguments USAGE ARG...: for a script that takes no argument: exits
# with USAGE on -h or --help, and refuses any argument with it
no_arguments() {
	local usage=$1
	shift
	case ${1:-} in
	-h|--help) echo "usage: $usage"; exit 0 ;;
	esac
	[ $# -eq 0 ] && return
	case $1 in
	-*) echo "error: unknown option '$1'" >&2 ;;
	*) echo "error: unknown argument '$1'" >&2 ;;
	esac
	echo "usage: $usage" >&2
	exit 2
}

# known WHAT NAME VALID...: fails, naming NAME and the valid ones, unless
# NAME is one of them; a NAME that opens with - is named as an option.
known() {
	local what=$1 name=$2 valid
	shift 2
	if [[ $name == -* ]]; then
		echo "error: unknown option '$name'" >&2
		return 1
	fi
	for valid; do
		[ "$name" = "$valid" ] && return 0
	done
	echo "error: unknown $what '$name'; valid: $*" >&2
	return 1
}

# at_most N: waits until fewer than N of the caller's background jobs
# run; a job that ended in failure sets the caller's status to 1
# shellcheck disable=SC2034 # status is the caller's
at_most() {
	while [ "$(jobs -rp | wc -l)" -ge "$1" ]; do
		wait -n || status=1
	done
}

# The builds that a script runs at once, unless --jobs says: one for
# every four cores, each with its share of them.
# shellcheck disable=SC2034 # jobs is the callers'
jobs=$(( $(nproc) / 4 > 1 ? $(nproc) / 4 : 1 ))

# jobs_option ARG: sets the caller's jobs from --jobs's ARG, or fails
# shellcheck disable=SC2034 # jobs is the caller's
jobs_option() {
	[[ ${1:-} =~ ^[1-9][0-9]*$ ]] || { echo "error: --jobs needs a number" >&2; return 1; }
	jobs=$1
}

# The tally of test counts over builds: tally_add PASSED FAILED SKIPPED,
# tally_log FILE (adds the "total:" lines of a log), tally_line.
tally_passed=0 tally_failed=0 tally_skipped=0
tally_add() {
	tally_passed=$((tally_passed + $1)) tally_failed=$((tally_failed + $2))
	tally_skipped=$((tally_skipped + $3))
}
tally_log() {
	local p f s
	while read -r p f s; do
		tally_add "$p" "$f" "$s"
	done < <(sed -nE 's/^total: ([0-9]+) passed, ([0-9]+) failed, ([0-9]+) skipped$/\1 \2 \3/p' "$1")
}
tally_line() {
	echo "total: $tally_passed passed, $tally_failed failed, $tally_skipped skipped"
}
