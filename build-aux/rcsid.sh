#!/bin/sh
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# rcsid.sh: expand the $Id$ keyword of a source file from its git history.
#
#   rcsid.sh SRC OUT [FACTS]     OUT: a copy of SRC, its keyword expanded
#   rcsid.sh -w SRC... FACTS     FACTS: each SRC's revision, a line each
#
# OUT is SRC with "$Id$" (or a stale expansion) replaced by
# "$Id: NAME,v 1.N YYYY/MM/DD HH:MM:SS AUTHOR STATE $", where N counts the
# commits that touched SRC, the date is that of the last one (UTC), the
# author is the local part of its author's mail address and STATE is "Exp",
# or "Mod" when the work tree differs from it.  A release writes the
# expansion into its tree (-w, into FACTS); where FACTS holds one, the
# tree is a release's and it wins, whatever history holds the tree (a
# packager's, over the release's files).  Otherwise the history counts
# only where it is the project's own: the top of a git checkout that is
# this script's project, and a full one, not shallow, whose count would
# be short.  Without either the revision is "unknown".  OUT is rewritten
# only when it changes, so a build recompiles only after a new commit to
# SRC.
# GIT names git, where it is not "git" on the PATH.  The CMake and the
# Meson build both run it: it needs a POSIX shell, sed and git alone.
usage="usage: rcsid.sh SRC OUT [FACTS] | rcsid.sh -w SRC... FACTS"
case ${1:-} in
-h|--help) echo "$usage"; exit 0 ;;
-w) mode="write"; shift ;;
-*) echo "error: unknown option '$1'" >&2; echo "$usage" >&2; exit 2 ;;
*) mode="expand" ;;
esac
if [ $# -lt 2 ] || { [ $mode = expand ] && [ $# -gt 3 ]; }; then
	echo "$usage" >&2
	exit 2
fi
git=${GIT:-git}

# own_history: SRC's history is its project's own, and whole
own_history() {
	command -v "$git" >/dev/null 2>&1 || return 1
	git_top=$("$git" -C "$dir" rev-parse --show-toplevel 2>/dev/null) || return 1
	project=$(cd "$(dirname "$0")/.." && pwd -P) || return 1
	[ "$(cd "$git_top" && pwd -P)" = "$project" ] || return 1
	[ "$("$git" -C "$dir" rev-parse --is-shallow-repository 2>/dev/null)" = false ]
}

# history SRC: sets id to SRC's revision from its history, or empty
history() {
	src=$1
	name=$(basename "$src")
	dir=$(dirname "$src")
	id=""
	own_history || return 0
	count=$(LC_ALL=C "$git" -C "$dir" rev-list --count HEAD -- "$name" 2>/dev/null)
	case $count in
	[1-9]|[1-9][0-9]*)
		stamp=$(TZ=UTC LC_ALL=C "$git" -C "$dir" log -1 --format='%cd %al' \
		    --date='format-local:%Y/%m/%d %H:%M:%S' -- "$name")
		if "$git" -C "$dir" diff --quiet HEAD -- "$name" 2>/dev/null; then
			state=Exp
		else
			state=Mod
		fi
		id="$name,v 1.$count $stamp $state" ;;
	esac
}

if [ $mode = write ]; then
	lines=""
	while [ $# -gt 1 ]; do
		history "$1"
		if [ -z "$id" ]; then
			echo "rcsid: $1 has no history to write the revision of" >&2
			exit 1
		fi
		lines="$lines$id
"
		shift
	done
	printf '%s' "$lines" >"$1"
	exit
fi

history "$1"
# A release's tree: the expansion that its history gave, the line of
# this file.
out=$2 facts=${3:-}
if [ -n "$facts" ] && [ -f "$facts" ]; then
	name_re=$(printf '%s' "$name" | sed 's/[].[\*^$]/\\&/g')
	written=$(grep -E "^$name_re,v 1\.[0-9]+ [0-9/]+ [0-9:]+ [^ \$]+ (Exp|Mod)\$" "$facts" | sed -n 1p)
	[ -z "$written" ] || id=$written
fi
[ -n "$id" ] || id="$name,v unknown"

mkdir -p "$(dirname "$out")" || exit 1
# Diagnostics and __FILE__ name the real source, not this copy.
replacement=$(printf '%s' "$id" | sed 's/[\\&|]/\\&/g')
{
	printf '#line 1 "%s"\n' "$src"
	sed 's|\$Id\(:[^$]*\)\{0,1\}\$|$Id: '"$replacement"' $|g' "$src"
} >"$out.$$.tmp" || exit 1
if cmp -s "$out.$$.tmp" "$out"; then
	rm -f "$out.$$.tmp"
else
	mv "$out.$$.tmp" "$out"
fi
