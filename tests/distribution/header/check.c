/* check.c: <err.h> compiles clean and keeps the host's declarations, in C, */
/* and in C++ through check.cpp, where vwarnc is a C function. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include <errno.h>
#include <stddef.h>

#ifdef __cplusplus
extern "C" void	(*const as_c_function)(int, const char *, va_list);
extern "C" void	(*const as_c_function)(int, const char *, va_list) = vwarnc;
extern "C" void	(*const warnc_as_c)(int, const char *, ...);
extern "C" void	(*const warnc_as_c)(int, const char *, ...) = warnc;
extern "C" void	(*const errc_as_c)(int, int, const char *, ...);
extern "C" void	(*const errc_as_c)(int, int, const char *, ...) = errc;
extern "C" void	(*const verrc_as_c)(int, int, const char *, va_list);
extern "C" void	(*const verrc_as_c)(int, int, const char *, va_list) = verrc;
#endif

void	say(int, const char *, ...)
#if defined(__GNUC__)
    __attribute__((__format__(__printf__, 2, 3)))
#endif
    ;

void
say(int code, const char *fmt, ...)
{
	va_list ap;

	/* Each call takes a list of its own: one that a call has read is
	 * spent. */
	va_start(ap, fmt);
	vwarnc(code, fmt, ap);
	va_end(ap);
	/* A null format, spelled every way a caller may spell it. */
	va_start(ap, fmt);
	vwarnc(code, NULL, ap);
	va_end(ap);
	va_start(ap, fmt);
	vwarnc(code, 0, ap);
	va_end(ap);
#if defined(__cplusplus) && __cplusplus >= 201103L
	va_start(ap, fmt);
	vwarnc(code, nullptr, ap);
	va_end(ap);
#endif
	/* The family's variadic routines, with and without a message. */
	warnc(code, "%s %d", "x", 1);
	warnc(code, NULL);
	warnc(code, 0);
	if (code == 1)
		errc(2, code, "%s", "x");
	if (code == 2)
		errc(2, code, NULL);
	if (code == 3) {
		va_start(ap, fmt);
		verrc(3, code, fmt, ap);
		va_end(ap);
	}
	/* The C library's own <err.h> still stands behind ours. */
	warnx("%s", "x");
	va_start(ap, fmt);
	vwarn(fmt, ap);
	va_end(ap);
	if (code == 0)
		errx(1, "%d", code);
}
