# shellcheck shell=bash
# check.sh: the little that the shell checks share; sourced, not run.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
failures=0 checks=0 skips=0 fault_seen=no
# The checks read the words that tools print (readelf's "Class:" and
# "Data:", ldd's, gcc's): in the C locale's, whatever the caller's is
# (under fr_CH.UTF-8 readelf says "Classe:").  The programs under test
# are run by ctest, not from here, and keep the caller's locale.
export LC_ALL=C

# A negative control names the fault that it must catch in
# VWARNC_EXPECTED_FAULT, as "WHAT|ACTUAL": the check WHAT passes when what
# it finds begins with ACTUAL, and fails otherwise, as does a run that
# never made it.
check() {	# check WHAT EXPECTED ACTUAL
	checks=$((checks + 1))
	if [ -n "${VWARNC_EXPECTED_FAULT:-}" ] && [ "$1" = "${VWARNC_EXPECTED_FAULT%%|*}" ]; then
		fault_seen=yes
		if [[ $3 == "${VWARNC_EXPECTED_FAULT#*|}"* ]]; then
			echo "ok: $1: the fault caught, as this control expects ($3)"
		else
			printf 'FAIL: %s: this control expects the fault
  expected: %s
  actual:   %s
' \
			    "$1" "${VWARNC_EXPECTED_FAULT#*|}" "$3"
			failures=$((failures + 1))
		fi
	elif [ "$2" = "$3" ]; then
		echo "ok: $1"
	else
		printf 'FAIL: %s\n  expected: %s\n  actual:   %s\n' "$1" "$2" "$3"
		failures=$((failures + 1))
	fi
}

skip() {	# skip WHAT REASON: a check that cannot run here, and why
	echo "skipped: $1: $2"
	skips=$((skips + 1))
}

finish() {	# the closing count, and the exit status that goes with it:
		# 77 (skipped) when all that ran passed but something could not run
	if [ -n "${VWARNC_EXPECTED_FAULT:-}" ] && [ $fault_seen = no ]; then
		printf 'FAIL: this control expects the fault of a check that did not run: %s\n' \
		    "${VWARNC_EXPECTED_FAULT%%|*}"
		checks=$((checks + 1)) failures=$((failures + 1))
	fi
	echo "$((checks - failures)) passed, $failures failed, $skips skipped"
	[ "$failures" -eq 0 ] || exit 1
	[ "$skips" -eq 0 ] || exit 77
	exit 0
}

# remove_work: removes the script's scratch folder $work, whatever modes
# its copies of a read-only tree keep; for the trap on EXIT
remove_work() {
	[ -n "${work:-}" ] || return 0
	chmod -R u+w "$work" 2>/dev/null
	rm -rf "$work"
}

# subordinate_ids_or_stop WHAT: the subordinate ids that WHAT's unshare
# mode maps a tree's users to, for the user who runs it: added as root,
# or named, with the command, and the script stops
subordinate_ids_or_stop() {
	local user
	user=$(id -un)
	grep -q "^$user:" /etc/subuid && grep -q "^$user:" /etc/subgid && return 0
	if [ "$(id -u)" -ne 0 ]; then
		echo "error: $1's unshare mode needs subordinate ids for $user; as root, run:" >&2
		echo "  usermod --add-subuids 100000-165535 --add-subgids 100000-165535 $user" >&2
		exit 1
	fi
	usermod --add-subuids 100000-165535 --add-subgids 100000-165535 "$user" || exit 1
}

# ran_and_passed JUNIT: "N passed of N" where every test of ctest's JUnit
# file passed, one at least, else how many of them did not, read by the
# XML parser of ../../scripts/ctest_results.py
ran_and_passed() {
	local total failed skipped
	read -r total failed skipped < <(python3 "$(dirname "${BASH_SOURCE[0]}")/../../scripts/ctest_results.py" counts "$1") ||
	    { echo "no JUnit file"; return; }
	if [ "$total" -gt 0 ] && [ "$failed" -eq 0 ]; then
		echo "$((total - skipped)) passed of $total"
	else
		echo "$failed failed of $total"
	fi
}

# compile_headers CMAKE DATABASE OBJECT: the headers that the build's
# compile of OBJECT reads, a line each, resolved: its command, from the
# compilation database (tests/common/compile_command.cmake reads the
# JSON), run again to report them (-H) and compile nothing.  The one way
# the checks list a compile's headers; empty, and status 1, where the
# database has no compile of OBJECT.
compile_headers() {
	local dir command given run=() skip_next=0 arg
	{ read -r dir; read -r command; } < <("$1" -DDATABASE="$2" -DOBJECT="$3" \
	    -P "$(dirname "${BASH_SOURCE[0]}")/compile_command.cmake" 2>/dev/null)
	[ -n "${command:-}" ] || return 1
	eval "given=($command)"
	for arg in "${given[@]}"; do
		if [ $skip_next = 1 ]; then skip_next=0; continue; fi
		case $arg in
		-o|-MT|-MF|-MQ) skip_next=1 ;;
		-c|-MD|-MMD) ;;
		*) run+=("$arg") ;;
		esac
	done
	(cd "$dir" && "${run[@]}" -fsyntax-only -H 2>&1 >/dev/null) |
	    sed -n 's/^\.\{1,\} //p' | (cd "$dir" && xargs -r -d '\n' realpath) | sort -u
}

# cache_query DIR: asks CMake's file API, before DIR is configured, for
# the cache, which cache_entries then reads.
cache_query() {
	mkdir -p "$1/.cmake/api/v1/query" && : >"$1/.cmake/api/v1/query/cache-v2"
}

# cache_entries CMAKE DIR REGEX: "NAME=VALUE" of each cache entry of DIR
# whose name matches REGEX, from the file API's reply
# (tests/common/cache_entries.cmake).
cache_entries() {
	"$1" -DBUILD="$2" -DMATCHING="$3" -P "$(dirname "${BASH_SOURCE[0]}")/cache_entries.cmake"
}

# abi_fact FILE NAME: the value of the fact vwarnc_abi_NAME in the
# build's file of its target's facts (FILE, a line a fact, NAME=VALUE);
# empty where the target states none
abi_fact() {
	sed -n "s/^vwarnc_abi_$2=//p" "$1"
}

# check_identification IDENT OBJECT SECTION ROUTINE IDENTS: the
# revision of ROUTINE's source, IDENTS as an object check found it in
# OBJECT's SECTION, checked and printed: present, and what ident(1)
# prints of it, unless IDENT is "-" (not installed, which the build has
# said)
check_identification() {
	check "the revision identification is in $3" yes "$([ -n "$5" ] && echo yes || echo no)"
	if [ "$1" != - ]; then
		check "ident prints it" "     $5" "$("$1" -q "$2" | grep -F "\$Id: $4.cpp")"
	fi
	echo "identification: $5"
}

# project_files SRC: the project's own files, one a line, relative to
# SRC: those under version control where SRC is the top of its own
# checkout, else the list that a release writes into its tree
# (build-aux/manifest.txt); nothing, and status 1, where neither is
# known.  Never whatever else lies in the folder (a build folder, a
# patch's leftovers), nor a parent project's files.
project_files() {
	if in_checkout "$1"; then
		git -C "$1" ls-files
	elif [ -f "$1/build-aux/manifest.txt" ]; then
		cat "$1/build-aux/manifest.txt"
	else
		return 1
	fi
}

# in_checkout SRC: SRC is the top of a git checkout of its own
in_checkout() {
	local top
	top=$(git -C "$1" rev-parse --show-toplevel 2>/dev/null) &&
	    [ "$(cd "$top" && pwd -P)" = "$(cd "$1" && pwd -P)" ]
}

# clone SOURCE DIR: SOURCE's commit at DIR, with the changes of its work
# tree (files not ignored) committed on top.  Its objects are copies, not
# links: a test that hands its clone to another user (chown) or makes it
# read-only would change SOURCE's files too, and a clone made beside it
# would find them changed.
clone() {
	git clone -q --no-hardlinks "$1" "$2" &&
	    (cd "$1" && git ls-files -z -co --exclude-standard |
		tar --null -T - --ignore-failed-read -cf - 2>/dev/null) | tar -C "$2" -xf - &&
	    git -C "$2" add -A &&
	    { git -C "$2" diff --cached --quiet ||
		git -C "$2" -c user.name=vwarnc-test -c user.email=vwarnc-test@example.org \
		    commit -q -m "uncommitted changes"; }
}
