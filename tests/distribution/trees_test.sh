#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# trees_test.sh: the suite on the trees that builders and CI jobs hand
# it: a read-only source tree, built out of tree by a plain user, as
# builders that mount their sources read-only do, and a shallow clone
# (git clone --depth 1).  Each passes, and leaves nothing behind: its
# TMPDIR, empty before, is empty after, and /tmp gains nothing of the
# user who ran it.
#
#   trees_test.sh SOURCE_DIR
#
# As root, the suite runs as a uid with no name (4243, not recipes_test's
# 4242: the two may run at once), which owns the
# tree it cannot write; otherwise as the caller.  It works on a clone of
# SOURCE_DIR's work tree, committed.
set -u
src=$(realpath "${1:?usage: tests/distribution/trees_test.sh SOURCE_DIR}")
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"
as=() uid=$(id -u)
if [ "$uid" -eq 0 ]; then
	as=(setpriv --reuid=4243 --regid=4243 --clear-groups) uid=4243
	chmod 755 "$work"
fi

# suite NAME TREE: configures, builds and runs the suite of TREE out of
# tree, as the user; checks what it leaves
suite() {
	local name=$1 tree=$2 build=$work/$1-build tmp=$work/$1-tmp home=$work/$1-home status
	mkdir -p "$build" "$tmp" "$home"
	[ "$uid" = "$(id -u)" ] || chown "$uid:$uid" "$build" "$tmp" "$home"
	touch "$work/$name.since"
	"${as[@]}" env HOME="$home" TMPDIR="$tmp" bash -c '
		cmake -S "$1" -B "$2" -DVWARNC_BUILD_TESTS=ON &&
		    cmake --build "$2" -j "$(nproc)" &&
		    ctest --test-dir "$2" -j "$(nproc)" --output-on-failure --output-junit "$2/junit.xml"' \
	    - "$tree" "$build" >"$work/$name.log" 2>&1
	status=$?
	[ $status -eq 0 ] || grep -E '^FAIL|\(Failed\)|Error' "$work/$name.log" | head -20
	check "$name: configures, builds and passes its suite" "0 yes" \
	    "$status $(ran_and_passed "$build/junit.xml" | grep -q passed && echo yes)"
	sed -n 's/^-- vwarnc: \(.* not run: .*\)/\1/p' "$work/$name.log"
	check "$name: its TMPDIR is left empty" "" "$(cd "$tmp" && find . -mindepth 1 | head -5)"
	check "$name: /tmp gains nothing of its user" "" \
	    "$(find /tmp -mindepth 1 -maxdepth 1 -uid "$uid" -newer "$work/$name.since" 2>/dev/null | head -5)"
}

clone "$src" "$work/ro" || exit 1
[ "$uid" = "$(id -u)" ] || chown -R "$uid:$uid" "$work/ro"
chmod -R a-w "$work/ro"
suite read-only "$work/ro"

mkdir "$work/shallow"
[ "$uid" = "$(id -u)" ] || chown "$uid:$uid" "$work/shallow"
"${as[@]}" env HOME="$work/shallow" git clone -q --depth 1 "file://$work/ro" "$work/shallow" || exit 1
suite shallow "$work/shallow"
check "shallow: the revision's meson dist check is skipped, saying why" 1 \
    "$(python3 "$src/scripts/ctest_results.py" skips "$work/shallow-build/junit.xml" "$work/shallow-build" |
	grep -c '^meson_dist_check: .* is a shallow clone')"
finish
