#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# rcsid_test.sh: the revision keyword follows the file's history, where
# that history is its project's own, or what a release wrote down.
#
#   rcsid_test.sh RCSID_SCRIPT GIT
set -u
script=$1 git=$2
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"

# The dates must come out in UTC whatever the zone the build runs in; this
# one, nine hours east, needs no time-zone data.
export TZ=XYZ-9

# A project's tree: f.cpp beside build-aux/rcsid.sh, whose project it is.
project() {	# project DIR: make DIR such a tree, f.cpp unexpanded
	mkdir -p "$1/build-aux"
	cp "$script" "$1/build-aux/rcsid.sh"
	printf '__asm__(".ident \\"$Id$\\"");\n' >"$1/f.cpp"
}

expand() {	# expand SRC [FACTS]: the expanded keyword line of SRC, by its project's script
	GIT=$git sh "$(dirname "$1")/build-aux/rcsid.sh" "$1" "$work/out.cpp" ${2:+"$2"} &&
	    grep -o '\$Id[^"]*\$' "$work/out.cpp"
}

git() {
	command "$git" -C "$work/repo" "$@"
}

# commit DATE [COMMITTER-DATE]: commit f.cpp, written by alice@example.org
# at DATE and committed by carol@example.net, at COMMITTER-DATE if given.
commit() {
	git add f.cpp
	GIT_AUTHOR_DATE=$1 GIT_COMMITTER_DATE=${2:-$1} \
	    GIT_AUTHOR_NAME=Alice GIT_AUTHOR_EMAIL=alice@example.org \
	    GIT_COMMITTER_NAME=Carol GIT_COMMITTER_EMAIL=carol@example.net \
	    command "$git" -C "$work/repo" commit -q -m change
}

project "$work/repo"
project "$work/plain"
git init -q

check "no history: revision unknown" '$Id: f.cpp,v unknown $' \
    "$(expand "$work/plain/f.cpp")"
check "never committed: revision unknown" '$Id: f.cpp,v unknown $' \
    "$(expand "$work/repo/f.cpp")"

commit '2026-03-04T05:06:07+02:00'
check "first commit: its time in UTC, its author's name" \
    '$Id: f.cpp,v 1.1 2026/03/04 03:06:07 alice Exp $' "$(expand "$work/repo/f.cpp")"
# Line tables and diagnostics of the copy name the real source.
check "the copy's first line names the source" "#line 1 \"$work/repo/f.cpp\"" \
    "$(head -1 "$work/out.cpp")"

echo '// more' >>"$work/repo/f.cpp"
check "uncommitted change: state Mod" \
    '$Id: f.cpp,v 1.1 2026/03/04 03:06:07 alice Mod $' "$(expand "$work/repo/f.cpp")"
git add f.cpp
check "staged, uncommitted change: state Mod" \
    '$Id: f.cpp,v 1.1 2026/03/04 03:06:07 alice Mod $' "$(expand "$work/repo/f.cpp")"

# The revision's date is when it was committed, not when it was written.
commit '2026-12-30T10:00:00+00:00' '2026-12-31T23:59:59+00:00'
check "a new commit: new revision, the committer's time" \
    '$Id: f.cpp,v 1.2 2026/12/31 23:59:59 alice Exp $' "$(expand "$work/repo/f.cpp")"

touch "$work/repo/other"
git add other
git -c user.name=Bob -c user.email=bob@example.org commit -q -m other
check "a commit to another file changes nothing" \
    '$Id: f.cpp,v 1.2 2026/12/31 23:59:59 alice Exp $' "$(expand "$work/repo/f.cpp")"

before=$(stat -c %Y.%N "$work/out.cpp")
sleep 1
expand "$work/repo/f.cpp" >/dev/null
check "an unchanged expansion leaves the copy untouched" "$before" \
    "$(stat -c %Y.%N "$work/out.cpp")"

# Another project's history, or a history cut short, is not the file's
# own: a copy committed in a parent's subprojects/, a shallow clone.
mkdir -p "$work/parent/subprojects"
cp -r "$work/plain" "$work/parent/subprojects/vwarnc"
command "$git" -C "$work/parent" init -q
command "$git" -C "$work/parent" add .
command "$git" -C "$work/parent" -c user.name=Other -c user.email=other@example.org commit -q -m parent
check "a copy committed in a parent's history: revision unknown" '$Id: f.cpp,v unknown $' \
    "$(expand "$work/parent/subprojects/vwarnc/f.cpp")"
command "$git" clone -q --depth 1 "file://$work/repo" "$work/shallow"
project "$work/shallow"
check "a shallow clone: revision unknown, not a count of what it holds" '$Id: f.cpp,v unknown $' \
    "$(expand "$work/shallow/f.cpp")"
check "a shallow clone has no revision to write down" 1 \
    "$(GIT=$git sh "$work/shallow/build-aux/rcsid.sh" -w "$work/shallow/f.cpp" "$work/none" >/dev/null 2>&1; echo $?)"

# A release's tree has no history, but what its history gave.
GIT=$git sh "$work/repo/build-aux/rcsid.sh" -w "$work/repo/f.cpp" "$work/facts"
check "a release writes down the revision" 'f.cpp,v 1.2 2026/12/31 23:59:59 alice Exp' \
    "$(cat "$work/facts")"
check "without history, the revision written down" \
    '$Id: f.cpp,v 1.2 2026/12/31 23:59:59 alice Exp $' "$(expand "$work/plain/f.cpp" "$work/facts")"
# A packager's history over a release's files (as gbp keeps them): what
# the release wrote down, not the packager's commits.
cp -r "$work/plain" "$work/pkg"
cp "$work/facts" "$work/pkg/rcsid.txt"
command "$git" -C "$work/pkg" init -q
command "$git" -C "$work/pkg" add .
command "$git" -C "$work/pkg" -c user.name=Pkg -c user.email=pkg@example.org commit -q -m import
check "a packager's history over a release: what the release wrote down" \
    '$Id: f.cpp,v 1.2 2026/12/31 23:59:59 alice Exp $' "$(expand "$work/pkg/f.cpp" "$work/pkg/rcsid.txt")"
# Several files: a line each, and each takes its own, wherever it lies.
printf '__asm__(".ident \\"$Id$\\"");\n' >"$work/repo/g.cpp"
git add g.cpp
GIT_COMMITTER_DATE='2027-01-02T03:04:05+00:00' git -c user.name=Bob -c user.email=bob@example.org \
    commit -q -m g
GIT=$git sh "$work/repo/build-aux/rcsid.sh" -w "$work/repo/f.cpp" "$work/repo/g.cpp" "$work/both"
check "a release writes down each file's revision, a line each" \
    'f.cpp,v 1.2 2026/12/31 23:59:59 alice Exp|g.cpp,v 1.1 2027/01/02 03:04:05 bob Exp|' \
    "$(tr '\n' '|' <"$work/both")"
cp "$work/repo/g.cpp" "$work/plain/g.cpp"
check "without history, the second file's revision from its own line" \
    '$Id: g.cpp,v 1.1 2027/01/02 03:04:05 bob Exp $' "$(expand "$work/plain/g.cpp" "$work/both")"
check "and the first file's from its own" \
    '$Id: f.cpp,v 1.2 2026/12/31 23:59:59 alice Exp $' "$(expand "$work/plain/f.cpp" "$work/both")"
printf 'g.cpp,v 1.1 2001/01/01 00:00:00 old Exp\n' >"$work/other-facts"
check "what is written down of another file is not taken" '$Id: f.cpp,v unknown $' \
    "$(expand "$work/plain/f.cpp" "$work/other-facts")"
check "a tree without history has no revision to write down" 1 \
    "$(GIT=$git sh "$work/plain/build-aux/rcsid.sh" -w "$work/plain/f.cpp" "$work/none" >/dev/null 2>&1; echo $?)"

# A source that holds an expansion already, as a copy taken from a build
# would: the stale one is replaced, not kept or doubled.
printf '__asm__(".ident \\"$Id: f.cpp,v 1.9 2001/01/01 00:00:00 old Exp $\\"");\n' \
    >"$work/plain/f.cpp"
check "a stale expansion is replaced" '$Id: f.cpp,v unknown $' \
    "$(expand "$work/plain/f.cpp")"

finish
