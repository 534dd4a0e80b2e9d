/* no_va_end.c: the users' wrapper with its va_end lost, which the check must catch. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <stdarg.h>
#include <vwarnc.h>

void	warn_code(int, const char *, ...);

void
warn_code(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	vwarnc(code, fmt, ap);
}
