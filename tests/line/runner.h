/* runner.h: what the sources of c_runner share. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_LINE_RUNNER_H_
#define TESTS_LINE_RUNNER_H_

#include <stddef.h>

/* The qemu-user binary that runs the program, from VWARNC_EMULATOR, or null. */
extern const char *emulator;
/* The case runs alone, named on the command line: it may end the process. */
extern int case_alone;

/* One comparison of exact bytes, printed as "ok: WHAT" or "FAIL: WHAT ...". */
void	check(const char *what, const char *expected, const char *actual);
void	skip(const char *what, const char *reason);
/* A set-up that failed: the case cannot say anything, and the program exits 1. */
void	setup_failed(const char *what) __attribute__((__noreturn__));

/*
 * The record of calls, one after another, ", " between them; bounded: a
 * record that would not fit ends in "...", which no expected record holds.
 */
extern char calls_made[1024];
void	made_call(const char *fmt, ...) __attribute__((__format__(__printf__, 1, 2)));

/*
 * A case of its own, named GROUP.WHAT with each run of other than
 * letters and digits in WHAT as "_"; RUN is handed ROW.
 */
void	add_case(const char *group, const char *what, void (*run)(size_t), size_t row);
/* The cases of the shipped object against doubles, in calls.c. */
void	add_calls_cases(void);
/*
 * Runs the cases added: every one, then a count; with --list, lists
 * their names; with a NAME, runs that one.  Exits 1 if a check failed;
 * a case skipped alone gives 77; among all, a skipped case is named and
 * counted, and the others' verdict stands.
 */
int	run_cases(int argc, char *argv[]);

#endif /* !TESTS_LINE_RUNNER_H_ */
