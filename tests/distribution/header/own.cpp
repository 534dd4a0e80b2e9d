/* own.cpp: <vwarnc.h> alone declares vwarnc, as a C function for C++. */
/* SPDX-License-Identifier: MIT */
#include <vwarnc.h>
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

	va_start(ap, fmt);
	vwarnc(code, fmt, ap);
	va_end(ap);
	vwarnc(code, NULL, ap);
}
