/* own.c: <vwarnc.h> alone declares vwarnc and its family, for C callers. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <vwarnc.h>
#include <stddef.h>

/* A list handed on, as check.c's wrapper hands on its own. */
void	pass_on(int, const char *, va_list)
#if defined(__GNUC__)
    __attribute__((__format__(__printf__, 2, 0)))
#endif
    ;

void
pass_on(int code, const char *fmt, va_list ap)
{
	vwarnc(code, fmt, ap);
	vwarnc(code, NULL, ap);
	warnc(code, "%s", "x");
	if (code == 0)
		verrc(1, code, fmt, ap);
	errc(1, code, NULL);
}
