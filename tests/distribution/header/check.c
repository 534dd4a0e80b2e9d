/* check.c: <err.h> compiles clean and keeps the host's declarations. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include <errno.h>
#include <stddef.h>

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
	/* A null format, spelled both ways a C caller may spell it. */
	vwarnc(code, NULL, ap);
	vwarnc(code, 0, ap);
#if defined(__GLIBC__)
	/* The host's own <err.h> still stands behind ours. */
	warnx("%s", "x");
	vwarn(fmt, ap);
	if (code == 0)
		errx(1, "%d", code);
#endif
}
