/* orientation_cases.h: the stream's orientation before and after a line, a table. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_LINE_ORIENTATION_CASES_H_
#define TESTS_LINE_ORIENTATION_CASES_H_

/*
 * The stream functions that it calls are byte-oriented: they give a
 * stream without orientation a byte orientation.  What they write on a
 * wide-oriented one is the C library's (glibc writes nothing; musl
 * writes the bytes): there, the routine writes what the C library's own
 * fprintf writes.
 */
static const struct orientation_case {
	const char *what;
	int mode_before;	/* for fwide; 0 leaves the stream unoriented */
	const char *mode_after;	/* the sign of fwide(stderr, 0) afterwards */
	int whole_line;		/* else what the C library's fprintf writes */
} orientation_cases[] = {
	{"unoriented", 0, "-1", 1},
	{"byte oriented", -1, "-1", 1},
	{"wide oriented", 1, "1", 0},
};

#endif /* !TESTS_LINE_ORIENTATION_CASES_H_ */
