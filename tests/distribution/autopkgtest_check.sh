#!/bin/bash
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# autopkgtest_check.sh: the autopkgtests check what they claim, without
# an install: debian/tests/control runs every script of the folder; each
# test's Depends provide every command that its script runs, as on
# Debian's clean testbeds, where nothing else is installed; and the
# check that the scripts share (consumer.sh's run) fails a program whose
# warnings are not the expected lines.
#
#   autopkgtest_check.sh SOURCE_DIR CC
set -u
src=$1 cc=$2
work=$(mktemp -d)
trap remove_work EXIT
. "$(dirname "$0")/../common/check.sh"
tests=$src/debian/tests

# Every executable script is a test that control names, and every test
# that control names is an executable script.
named=$(sed -n 's/^Tests: *//p' "$tests/control" | tr ' ,' '\n\n' | sed '/^$/d' | sort)
scripts=$(cd "$tests" && find . -maxdepth 1 -type f -perm -u+x | sed 's|^\./||' | sort)
check "debian/tests/control names every script of debian/tests, and no other" "$scripts" "$named"

# provided PACKAGE...: the commands that the packages and what they
# depend on install, as this machine has them, one a line
provided() {
	local queue=("$@") seen=" " pkg deps
	while [ ${#queue[@]} -gt 0 ]; do
		pkg=${queue[0]%%:*}
		queue=("${queue[@]:1}")
		[[ $seen == *" $pkg "* ]] && continue
		seen+="$pkg "
		dpkg-query -W "$pkg" >/dev/null 2>&1 || continue
		# Each program by its name and by what it leads to (awk, a link
		# of the alternatives, is mawk).
		dpkg -L "$pkg" 2>/dev/null | grep -E '^(/usr)?/s?bin/[^/]+$' |
		    while read -r path; do basename "$path"; basename "$(readlink -f "$path")"; done
		deps=$(dpkg-query -W -f='${Depends},${Pre-Depends}' "$pkg" | tr ',|' '\n\n' |
		    sed 's/(.*)//; s/ //g' | sed '/^$/d')
		# shellcheck disable=SC2206 # one package a word
		queue+=($deps)
	done
}
# What every testbed has: a minimal Debian, its packages of priority
# required (the essential ones among them).
required=$(dpkg-query -W -f='${Priority} ${Essential} ${Package}\n' |
    awk '$1 == "required" || $2 == "yes" { print $3 }')
# shellcheck disable=SC2086 # one package a word
provided $required | sort -u >"$work/essential"

# depends TEST: the packages that control's stanza of TEST depends on,
# each alternative among them, one a line
depends() {
	awk -v t="$1" 'BEGIN { RS = "" } {
		n = split($0, line, "\n"); has = 0; dep = ""; in_dep = 0
		for (i = 1; i <= n; i++) {
			l = line[i]
			if (l ~ /^#/) continue
			if (l ~ /^Tests:/) {
				sub(/^Tests: */, "", l); m = split(l, name, /[ ,]+/)
				for (j = 1; j <= m; j++) if (name[j] == t) has = 1
				in_dep = 0; continue
			}
			if (l ~ /^Depends:/) { sub(/^Depends:/, "", l); dep = dep "," l; in_dep = 1; continue }
			if (l ~ /^[ \t]/ && in_dep) { dep = dep l; continue }
			in_dep = 0
		}
		if (has) print dep
	}' "$tests/control" | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | sed '/^$/d'
}

# A test's commands: the words of its script, and of what it sources,
# where a command stands (a line's first, after a pipe, a list's
# operator, a substitution's opening, then, do, if, !), comments left
# out, that name a program of this machine.
for test in $named; do
	# shellcheck disable=SC2046 # one package a word
	{ cat "$work/essential"; provided $(depends "$test"); } | sort -u >"$work/allowed"
	used=$(cat "$tests/$test" "$tests/consumer.sh" | sed 's/#.*//' |
	    grep -oE '(^|[|;&(!]|\$\(|\<then|\<do|\<if|xargs -r)[[:blank:]]*[a-z][a-z0-9+._-]*([^=a-z0-9+._-]|$)' |
	    sed -E 's/[^a-z0-9+._-]$//' | grep -oE '[a-z][a-z0-9+._-]*$' | sort -u |
	    while read -r word; do
		path=$(type -P "$word") || continue
		case $path in /usr/bin/*|/bin/*|/usr/sbin/*|/sbin/*) basename "$(readlink -f "$path")" ;; esac
	    done)
	check "$test: its Depends provide every command that it runs" "" \
	    "$(comm -23 <(sort -u <<<"$used") "$work/allowed" | tr '\n' ' ')"
done

# consumer.sh's run, on two programs of this machine: one that prints
# the expected lines, and one that prints other lines.
cat >"$work/prog.c" <<'C'
#include <stdio.h>
#include <string.h>
int
main(int argc, char **argv)
{
	const char *n = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];

	(void)argc;
#ifdef RIGHT
	fprintf(stderr, "%s: from C: No such file or directory\n", n);
	fprintf(stderr, "%s: internal, from C: No such file or directory\n", n);
	fprintf(stderr, "%s: warnc, from C: No such file or directory\n", n);
	fprintf(stderr, "%s: and warnx\n", n);
#else
	fprintf(stderr, "%s: from C: Success\n", n);
#endif
	return 0;
}
C
for kind in right wrong; do
	define=()
	[ $kind = right ] && define=(-DRIGHT)
	mkdir -p "$work/$kind"
	"$cc" "${define[@]}" "$work/prog.c" -o "$work/$kind/app_$kind" || exit 1
	failures_seen=$(cd "$src" && AUTOPKGTEST_TMP=$work/$kind bash -c '
		. debian/tests/consumer.sh
		run "$1" C static >"$AUTOPKGTEST_TMP/run.log"
		echo "$failures"' - "$work/$kind/app_$kind")
	check "consumer.sh's run: a program that prints the $kind lines makes $([ $kind = right ] && echo no || echo one) failure" \
	    "$([ $kind = right ] && echo 0 || echo 1)" "$failures_seen"
done
finish
