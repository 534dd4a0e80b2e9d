/* own_vwarnc.c: a program's own vwarnc takes the name; _vwarnc stays. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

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
	const char *name = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];
	struct stderr_capture capture;
	char *want;
	int line_ok;

	(void)argc;
	if (stderr_capture_start(&capture) != 0)
		return 2;
	warn_through(vwarnc, ENOENT, "public %d", 1);
	warn_through(_vwarnc, ENOENT, "internal %d", 2);
	want = expected_line(name, "internal 2", ENOENT);
	line_ok = stderr_capture_is(&capture, want);
	free(want);
	printf("own vwarnc called %d time(s), expected 1\n", own_calls);
	if (own_calls != 1 || !line_ok)
		return 1;
	printf("ok\n");
	return 0;
}
