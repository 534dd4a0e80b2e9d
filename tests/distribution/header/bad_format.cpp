/* bad_format.cpp: a format that the compiler must reject. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <err.h>

void	say(const char *, ...);

void
say(const char *unused, ...)
{
	va_list ap;

	va_start(ap, unused);
	vwarnc(1, "%y", ap);
	va_end(ap);
}
