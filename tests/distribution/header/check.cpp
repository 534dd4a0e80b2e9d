/* check.cpp: a C++ caller calls vwarnc as a C function. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include <errno.h>
#include <stddef.h>

extern "C" void	(*const as_c_function)(int, const char *, va_list);
extern "C" void	(*const as_c_function)(int, const char *, va_list) = vwarnc;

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
#if __cplusplus >= 201103L
	va_start(ap, fmt);
	vwarnc(code, nullptr, ap);
	va_end(ap);
#endif
#if defined(__GLIBC__)
	warnx("%s", "x");
#endif
}
