/* own_vwarnc.c: a program's own vwarnc takes the name; _vwarnc stays. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>

#include "capture.h"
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
	struct stderr_capture capture;
	int line_ok;

	(void)argc;
	if (stderr_capture_start(&capture) != 0)
		return 2;
	warn_through(vwarnc, ENOENT, "public %d", 1);
	warn_through(_vwarnc, ENOENT, "internal %d", 2);
	line_ok = stderr_capture_line_is(&capture, argv[0], "internal 2", ENOENT);
	/* A WASI capture's file is removed only here. */
	stderr_capture_stop(&capture);
	printf("own vwarnc called %d time(s), expected 1\n", own_calls);
	if (own_calls != 1 || !line_ok)
		return 1;
	printf("ok\n");
	return 0;
}
