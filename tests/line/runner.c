/* runner: c_runner's cases registered, listed and run, and their checks. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <ctype.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "runner.h"

/* Holds the table of cases and the tallies behind the program's verdict. Cases are added first,
   each under a printable name; then run_cases walks the table in the order of adding, asks
   skipped_here about each case it selects, and calls the body of those that can run. The bodies
   report through check and skip, which only count and print, so a case goes on after a failed
   check; setup_failed ends the whole program instead. */
const char *emulator, *c_library;
int case_alone;
static int checks, failures, skips;

void
check(const char *what, const char *expected, const char *actual)
{
	checks++;
	if (strcmp(expected, actual) == 0) {
		printf("ok: %s\n", what);
		return;
	}
	failures++;
	printf("FAIL: %s\n  expected: \"%s\"\n  actual:   \"%s\"\n", what, expected, actual);
}

void
skip(const char *what, const char *reason)
{
	skips++;
	printf("skipped: %s: %s\n", what, reason);
}

void
setup_failed(const char *what)
{
	printf("FAIL: %s\n", what);
	exit(1);
}

char calls_made[1024];

void
made_call(const char *fmt, ...)
{
	size_t used = strlen(calls_made);
	va_list ap;
	int n;

	/* The separator goes in only if its two bytes and the terminating null fit; the copy of 3
	   includes that null. */
	if (used != 0 && used + 2 < sizeof(calls_made))
		memcpy(calls_made + used, ", ", 3), used += 2;
	va_start(ap, fmt);
	n = vsnprintf(calls_made + used, sizeof(calls_made) - used, fmt, ap);
	va_end(ap);
	/* The mark overwrites the last four bytes, null included. The record is then full, so a later
	   call is cut too and leaves the same ending. */
	if (n < 0 || (size_t)n >= sizeof(calls_made) - used)
		memcpy(calls_made + sizeof(calls_made) - 4, "...", 4);
}

/* Each case: a row of a table, or a case of its own; named GROUP.ROW.
 * The table grows as cases are added, before any case runs. */
static struct runner_case {
	char name[96];
	const char *what;	/* as added: its words, or its group's */
	void (*run)(size_t);
	size_t row;
} *cases;
static size_t ncases, room;

void
add_case(const char *group, const char *what, void (*run)(size_t), size_t row)
{
	size_t at, start;
	int gap = 1;

	if (ncases == room) {
		struct runner_case *more;

		room = room == 0 ? 64 : 2 * room;
		more = realloc(cases, room * sizeof(*cases));
		if (more == NULL)
			setup_failed("no memory for the table of cases");
		cases = more;
	}
	cases[ncases].what = what != NULL ? what : group;
	at = start = (size_t)snprintf(cases[ncases].name, sizeof(cases[ncases].name), "%s", group);
	for (; what != NULL && *what != '\0' && at + 2 < sizeof(cases[ncases].name); what++) {
		if (!isalnum((unsigned char)*what)) {
			gap = 1;
			continue;
		}
		/* A separator is written only before a letter or digit that follows a gap, so none trails:
		   group "orientation" with "byte oriented" gives "orientation.byte_oriented". The loop's
		   bound leaves room for separator, character and null. */
		if (gap) {
			cases[ncases].name[at] = at == start ? '.' : '_';
			at++;
		}
		cases[ncases].name[at++] = *what;
		gap = 0;
	}
	cases[ncases].name[at] = '\0';
	cases[ncases].run = run;
	cases[ncases].row = row;
	ncases++;
}

/* What runs the program, as the build says: the tests' environment. */
static void
read_environment(void)
{
	emulator = getenv("VWARNC_EMULATOR");
	c_library = getenv("VWARNC_LIBC");
}

int
skipped_here(const char *name, const char *what)
{
	const struct cannot_run *r;
	char reason[256];
	size_t i, n;

	read_environment();
	for (i = 0; i < ncannot_run; i++) {
		r = &cannot_run[i];
		n = strlen(r->cases);
		/* The match must end at the name's end or at a dot: "orientation" covers
		   "orientation.unoriented", but would not cover "orientations.x". */
		if (strncmp(name, r->cases, n) != 0 || (name[n] != '\0' && name[n] != '.'))
			continue;
		if (strcmp(r->where, "an emulator") == 0 && emulator != NULL)
			snprintf(reason, sizeof(reason), "%s %s", emulator, r->reason);
		else if ((emulator != NULL && strcmp(r->where, emulator) == 0) ||
		    (c_library != NULL && strcmp(r->where, c_library) == 0))
			snprintf(reason, sizeof(reason), "%s", r->reason);
		else
			continue;
		skip(r->what != NULL ? r->what : what, reason);
		return 1;
	}
	return 0;
}

int
run_cases(int argc, char *argv[])
{
	int list = argc == 2 && strcmp(argv[1], "--list") == 0, ran = 0;
	size_t i;

	read_environment();
	case_alone = argc == 2;
	for (i = 0; i < ncases; i++) {
		if (list) {
			printf("%s\n", cases[i].name);
		} else if (argc == 1 || strcmp(argv[1], cases[i].name) == 0) {
			/* Asked before the null test, since a case without a body is legitimate when a row
			   explains it. */
			if (!skipped_here(cases[i].name, cases[i].what)) {
				if (cases[i].run == NULL) {
					printf("FAIL: %s has no body in this build, and no row "
					    "of cannot_run says why\n", cases[i].name);
					exit(1);
				}
				cases[i].run(cases[i].row);
			}
			/* Skipped cases count as well, so that a known name that skips is not reported as
			   unknown. */
			ran++;
		}
	}
	if (list)
		return 0;
	if (ran == 0) {
		fprintf(stderr, "c_runner: no case %s (--list names them)\n", argv[1]);
		return 2;
	}
	printf("%d passed, %d failed, %d skipped\n", checks - failures, failures, skips);
	/* A failure outweighs a skip: one failed check and one skip give 1, not 77. */
	return failures != 0 ? 1 : skips != 0 && argc == 2 ? 77 : 0;
}
