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

/*
 * Its warnings, then its status: 0, or, with an argument, errc's or
 * verrc's (3 and 4) after their lines.
 */
static void
warn_code_exit(void (*routine)(int, int, const char *, va_list), int eval, int code,
    const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	routine(eval, code, fmt, ap);
	va_end(ap);
}

int
main(int argc, char *argv[])
{
	warn_code(vwarnc, ENOENT, "from %s", LANGUAGE);
	warn_code(_vwarnc, ENOENT, "internal, from %s", LANGUAGE);
	warnc(ENOENT, "warnc, from %s", LANGUAGE);
	/* The C library's own, or, where it defines none (wasi-libc), the library's. */
	warnx("%s", "and warnx");
	if (argc > 1 && argv[1][0] == 'e')
		errc(3, ENOENT, "errc, from %s", LANGUAGE);
	if (argc > 1)
		warn_code_exit(verrc, 4, ENOENT, "verrc, from %s", LANGUAGE);
	return 0;
}
