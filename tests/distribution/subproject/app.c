/* app.c: a parent project's program that warns through vwarnc. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include <errno.h>
#include <stdarg.h>

static void
warn_code(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	vwarnc(code, fmt, ap);
	va_end(ap);
}

int
main(void)
{
	warn_code(ENOENT, "from the %s", "parent");
	return 0;
}
