/* line_cases.h: the warning line's cases, a table for the runner. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_COMMON_LINE_CASES_H_
#define TESTS_COMMON_LINE_CASES_H_

#include <errno.h>
#include <stddef.h>

struct line_case {
	const char *what;
	const char *progname;
	int code;
	int errno_before;	/* what errno holds when the warning is issued */
	const char *fmt;	/* always given the arguments "a.txt", 42 */
	const char *message;	/* what fmt makes of them; null: no message */
};

/*
 * The expected line is the name, the message, if any, and the running C
 * library's own text for the code: the texts differ between libraries.
 */
static const struct line_case line_cases[] = {
	{"null format: one separator", "prog", ENOENT, ENOENT,
	    NULL, NULL},
	{"empty format: two separators", "prog", ENOENT, ENOENT,
	    "", ""},
	{"conversions take their values", "prog", EACCES, EACCES,
	    "cannot open %s (try %d)", "cannot open a.txt (try 42)"},
	{"no conversions take nothing", "prog", EACCES, EACCES,
	    "plain text", "plain text"},
	{"trailing newline is kept", "prog", EIO, EIO,
	    "first line\n", "first line\n"},
	{"code wins over errno", "prog", ENOENT, EPERM,
	    "open %s", "open a.txt"},
	{"code 0", "prog", 0, EPERM, "x", "x"},
	{"negative code", "prog", -1, 0, "x", "x"},
	{"code with no text of its own", "prog", 99999, 0, NULL, NULL},
	{"per cent in the name", "p%s%n%d", EBADF, 0, "m", "m"},
	{"empty name", "", EBADF, 0, "m", "m"},
};

#endif /* !TESTS_COMMON_LINE_CASES_H_ */
