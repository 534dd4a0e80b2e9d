#!/bin/bash
# SPDX-License-Identifier: MIT
# rcsid_test.sh: the revision keyword follows the file's history.
#
#   rcsid_test.sh CMAKE RCSID_SCRIPT GIT
set -u
cmake=$1 script=$2 git=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/check.sh"

expand() {	# the expanded keyword line of $work/repo/f.cpp
	"$cmake" -DSRC="$1" -DOUT="$work/out.cpp" -DGIT="$git" \
	    -P "$script" && grep -o '\$Id[^"]*\$' "$work/out.cpp"
}


commit() {	# commit DATE: commit f.cpp as alice@example.org at DATE
	git -C "$work/repo" add f.cpp
	GIT_AUTHOR_DATE=$1 GIT_COMMITTER_DATE=$1 git -C "$work/repo" \
	    -c user.name=Alice -c user.email=alice@example.org \
	    commit -q -m change
}

mkdir "$work/repo" "$work/plain"
git -C "$work/repo" init -q
printf '__asm__(".ident \\"$Id$\\"");\n' >"$work/repo/f.cpp"
cp "$work/repo/f.cpp" "$work/plain/f.cpp"

check "no history: revision unknown" '$Id: f.cpp,v unknown $' \
    "$(expand "$work/plain/f.cpp")"
check "never committed: revision unknown" '$Id: f.cpp,v unknown $' \
    "$(expand "$work/repo/f.cpp")"

commit '2026-03-04T05:06:07+02:00'
check "first commit, its time in UTC" \
    '$Id: f.cpp,v 1.1 2026/03/04 03:06:07 alice Exp $' "$(expand "$work/repo/f.cpp")"

echo '// more' >>"$work/repo/f.cpp"
check "uncommitted change: state Mod" \
    '$Id: f.cpp,v 1.1 2026/03/04 03:06:07 alice Mod $' "$(expand "$work/repo/f.cpp")"

commit '2026-12-31T23:59:59+00:00'
check "a new commit: new revision and time" \
    '$Id: f.cpp,v 1.2 2026/12/31 23:59:59 alice Exp $' "$(expand "$work/repo/f.cpp")"

touch "$work/repo/other"
git -C "$work/repo" add other
git -C "$work/repo" -c user.name=Bob -c user.email=bob@example.org commit -q -m other
check "a commit to another file changes nothing" \
    '$Id: f.cpp,v 1.2 2026/12/31 23:59:59 alice Exp $' "$(expand "$work/repo/f.cpp")"

before=$(stat -c %Y.%N "$work/out.cpp")
sleep 1
expand "$work/repo/f.cpp" >/dev/null
check "an unchanged expansion leaves the copy untouched" "$before" \
    "$(stat -c %Y.%N "$work/out.cpp")"

finish
