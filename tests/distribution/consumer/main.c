/* main.c: a program built against the installed library, in C, and in C++ through main.cpp. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include "want_version.h"
#include <errno.h>
#include <stdarg.h>

#ifdef __cplusplus
#define LANGUAGE "C++"
#else
#define LANGUAGE "C"
#endif

/* The library's internal name, declared as its manual page says. */
#ifdef __cplusplus
extern "C"
#endif
void	_vwarnc(int, const char *, va_list);

static void
warn_code(void (*routine)(int, const char *, va_list), int code,
    const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	routine(code, fmt, ap);
	va_end(ap);
}

int
main(void)
{
	warn_code(vwarnc, ENOENT, "from %s", LANGUAGE);
	warn_code(_vwarnc, ENOENT, "internal, from %s", LANGUAGE);
#if !defined(__wasi__)
	/* wasi-libc declares the rest of the family and defines none of it. */
	warnx("%s", "and the host's warnx");
#endif
	return 0;
}
