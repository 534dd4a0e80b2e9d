/* own_vwarnc.c: a program's own vwarnc takes the name; _vwarnc stays. */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>

#include "stderr_line.h"
#include "warn_through.h"

static int own_calls;

void
vwarnc(int code, const char *fmt, va_list ap)
{
	(void)code;
	(void)fmt;
	(void)ap;
	own_calls++;
}

int
main(int argc, char *argv[])
{
	int line_ok;

	(void)argc;
	capture_stderr();
	warn_through(vwarnc, ENOENT, "public %d", 1);
	warn_through(_vwarnc, ENOENT, "internal %d", 2);
	line_ok = stderr_is(argv[0], "internal 2");
	printf("own vwarnc called %d time(s), expected 1\n", own_calls);
	if (own_calls != 1 || !line_ok)
		return 1;
	printf("ok\n");
	return 0;
}
