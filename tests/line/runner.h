/* runner.h: what the sources of c_runner share. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_LINE_RUNNER_H_
#define TESTS_LINE_RUNNER_H_

#include <stddef.h>

/* The qemu-user binary that runs the program, from VWARNC_EMULATOR, or null. */
extern const char *emulator;
/* The C library as the build names it ("musl", "wasi-libc"), from VWARNC_LIBC, or null. */
extern const char *c_library;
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
 * letters and digits in WHAT as "_"; RUN is handed ROW.  RUN is null
 * where the build's platform lacks what the case needs: a row of
 * cannot_run must then say why.
 */
void	add_case(const char *group, const char *what, void (*run)(size_t), size_t row);

/*
 * Where cases cannot run, and why, a row each: the cases named CASES
 * (a name as listed, or its group: "orientation"), under WHERE: an
 * emulator ("qemu-i386"), "an emulator" for any (the reason then
 * follows its name), or a C library ("musl", "wasi-libc").  WHAT names
 * the check that the case stands for; null: the case's own.  Such a
 * case is listed all the same, and skips with the reason.
 */
struct cannot_run {
	const char *cases, *where, *what, *reason;
};
extern const struct cannot_run cannot_run[];
extern const size_t ncannot_run;
/* Whether NAME cannot run here: if so, its skip is printed, as WHAT. */
int	skipped_here(const char *name, const char *what);

/*
 * The bodies of the cases that need what a platform may lack: fork,
 * threads and signals (processes_posix.c), a stream of the program's
 * own in place of stderr (pieces_offered.c); null where the build picks
 * the file that has none.
 */
extern void (*const orientation)(size_t);
extern void (*const threads_lose_and_mangle_nothing)(size_t);
extern void (*const cancelled_while_blocked)(size_t);
extern void (*const every_piece_offered)(size_t);
/* The cancelled loop of cancel_test.sh, "c_runner --loop MODE"; null likewise. */
extern int (*const cancel_loop)(const char *mode);

/* expected_line's line, in a buffer of the caller's to free. */
char	*line(const char *name, const char *message, int code);
/*
 * fd 2 on a fresh temporary file, from capture_start to capture_bytes,
 * which gives what it received, in a buffer of the caller's to free,
 * and puts fd 2 back.
 */
void	capture_start(void);
char	*capture_bytes(size_t *size);
/* The cases of the shipped object against doubles, in calls.c. */
void	add_calls_cases(void);

/*
 * The routines that the line cases run through, a column each: called
 * as a program calls them, with a case's format and the arguments
 * "a.txt", 42.  Their line ends in the text of the case's code, of errno
 * as the case sets it, or in no text.  The exiting ones end the process
 * with EVAL, each call in a process of its own (exit_check.cmake).
 */
enum line_text { CODE_TEXT, ERRNO_TEXT, NO_TEXT };
struct returning_routine {
	const char *name;
	void (*call)(int code, const char *fmt);
	enum line_text text;
};
struct exiting_routine {
	const char *name;	/* in the case's name, which keeps letters and digits */
	void (*call)(int eval, int code, const char *fmt);
	enum line_text text;
};
void	add_routines(const struct returning_routine *, size_t,
	    const struct exiting_routine *, size_t);
/*
 * The rest of <err.h>, where the library defines it: the file that the
 * build picks adds its routines and cases, or none (err_cases.c,
 * err_cases_none.c).
 */
void	add_err_cases(void);
/*
 * Where set, called after each output call that the routine makes on
 * the real stream.
 */
extern void (*after_output)(void);
/*
 * Runs the cases added: every one, then a count; with --list, lists
 * their names; with a NAME, runs that one.  Exits 1 if a check failed;
 * a case skipped alone gives 77; among all, a skipped case is named and
 * counted, and the others' verdict stands.
 */
int	run_cases(int argc, char *argv[]);

#endif /* !TESTS_LINE_RUNNER_H_ */
