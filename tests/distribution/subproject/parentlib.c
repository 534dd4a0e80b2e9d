/* parentlib.c: a parent library's routine that warns through vwarnc. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <errno.h>
#include <stdarg.h>

#include <vwarnc.h>

void	parent_warn(const char *, ...);

void
parent_warn(const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	vwarnc(ENOENT, fmt, ap);
	va_end(ap);
}
