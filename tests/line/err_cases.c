/* err_cases: the rest of <err.h>, where the library defines it. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
/*
 * Built where the C library declares warn, err and their kin and
 * defines none of them (wasi-libc), so that the library does: their
 * columns of the line cases, and what only they do.
 */
#define _GNU_SOURCE
#include <err.h>
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>

#include "capture.h"
#include "runner.h"

/* No header declares the internal names: their callers declare them. */
void	_vwarn(const char *, va_list);
void	_warn(const char *, ...);
void	_vwarnx(const char *, va_list);
void	_warnx(const char *, ...);
void	_verr(int, const char *, va_list) __attribute__((__noreturn__));
void	_err(int, const char *, ...) __attribute__((__noreturn__));
void	_verrx(int, const char *, va_list) __attribute__((__noreturn__));
void	_errx(int, const char *, ...) __attribute__((__noreturn__));

/* The va_list routines, called through a variadic wrapper of a program's. */
static void
warn_list(void (*routine)(const char *, va_list), const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	routine(fmt, ap);
	va_end(ap);
}

static void __attribute__((__noreturn__))
err_list(void (*routine)(int, const char *, va_list), int eval, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	routine(eval, fmt, ap);
	va_end(ap);
	abort();
}

/* The code of a line case goes unused: these take errno, or no text. */
static void by_warn(int code, const char *fmt) { (void)code; warn(fmt, "a.txt", 42); }
static void by__warn(int code, const char *fmt) { (void)code; _warn(fmt, "a.txt", 42); }
static void by_vwarn(int code, const char *fmt) { (void)code; warn_list(vwarn, fmt, "a.txt", 42); }
static void by__vwarn(int code, const char *fmt) { (void)code; warn_list(_vwarn, fmt, "a.txt", 42); }
static void by_warnx(int code, const char *fmt) { (void)code; warnx(fmt, "a.txt", 42); }
static void by__warnx(int code, const char *fmt) { (void)code; _warnx(fmt, "a.txt", 42); }
static void by_vwarnx(int code, const char *fmt) { (void)code; warn_list(vwarnx, fmt, "a.txt", 42); }
static void by__vwarnx(int code, const char *fmt) { (void)code; warn_list(_vwarnx, fmt, "a.txt", 42); }

static void by_err(int eval, int code, const char *fmt) { (void)code; err(eval, fmt, "a.txt", 42); }
static void by__err(int eval, int code, const char *fmt) { (void)code; _err(eval, fmt, "a.txt", 42); }
static void by_verr(int eval, int code, const char *fmt) { (void)code; err_list(verr, eval, fmt, "a.txt", 42); }
static void by__verr(int eval, int code, const char *fmt) { (void)code; err_list(_verr, eval, fmt, "a.txt", 42); }
static void by_errx(int eval, int code, const char *fmt) { (void)code; errx(eval, fmt, "a.txt", 42); }
static void by__errx(int eval, int code, const char *fmt) { (void)code; _errx(eval, fmt, "a.txt", 42); }
static void by_verrx(int eval, int code, const char *fmt) { (void)code; err_list(verrx, eval, fmt, "a.txt", 42); }
static void by__verrx(int eval, int code, const char *fmt) { (void)code; err_list(_verrx, eval, fmt, "a.txt", 42); }

static const struct returning_routine returning[] = {
	{"warn", by_warn, ERRNO_TEXT},
	{"_warn", by__warn, ERRNO_TEXT},
	{"vwarn", by_vwarn, ERRNO_TEXT},
	{"_vwarn", by__vwarn, ERRNO_TEXT},
	{"warnx", by_warnx, NO_TEXT},
	{"_warnx", by__warnx, NO_TEXT},
	{"vwarnx", by_vwarnx, NO_TEXT},
	{"_vwarnx", by__vwarnx, NO_TEXT},
};
static const struct exiting_routine exiting[] = {
	{"err", by_err, ERRNO_TEXT},
	{"internal err", by__err, ERRNO_TEXT},
	{"verr", by_verr, ERRNO_TEXT},
	{"internal verr", by__verr, ERRNO_TEXT},
	{"errx", by_errx, NO_TEXT},
	{"internal errx", by__errx, NO_TEXT},
	{"verrx", by_verrx, NO_TEXT},
	{"internal verrx", by__verrx, NO_TEXT},
};

static void
change_errno(void)
{
	errno = EXDEV;
}

/*
 * The text is that of errno as it was when the routine was entered,
 * though an output call of the line changes errno.
 */
static void
errno_taken_first(size_t unused)
{
	static const struct {
		const char *name;
		void (*call)(int, const char *);
	} routines[] = {{"warn", by_warn}, {"_vwarn", by__vwarn}};
	struct stderr_capture capture;
	char what[96], *want, *got;
	size_t i;

	(void)unused;
	want = expected_line("prog", "a.txt", ENOENT);
	for (i = 0; i < sizeof(routines) / sizeof(routines[0]); i++) {
		program_invocation_short_name = "prog";
		if (want == NULL || stderr_capture_start(&capture) != 0)
			setup_failed("fd 2 cannot be captured");
		errno = ENOENT;
		after_output = change_errno;
		routines[i].call(0, "%s");
		after_output = NULL;
		got = stderr_capture_bytes(&capture, NULL);
		stderr_capture_stop(&capture);
		if (got == NULL)
			setup_failed("the captured bytes cannot be read");
		snprintf(what, sizeof(what), "%s: errno's text as it was on entry", routines[i].name);
		check(what, want, got);
		free(got);
	}
	free(want);
}

void
add_err_cases(void)
{
	add_routines(returning, sizeof(returning) / sizeof(returning[0]),
	    exiting, sizeof(exiting) / sizeof(exiting[0]));
	add_case("errno", "taken first", errno_taken_first, 0);
}
