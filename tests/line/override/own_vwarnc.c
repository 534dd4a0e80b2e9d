/* own_vwarnc.c: a program's own vwarnc takes the name; _vwarnc and the family stay. */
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
	struct stderr_capture capture;
	const char *slash = strrchr(argv[0], '/');
	char *lines[3], want[1024];
	int line_ok;

	(void)argc;
	if (stderr_capture_start(&capture) != 0)
		return 2;
	warn_through(vwarnc, ENOENT, "public %d", 1);
	warn_through(_vwarnc, ENOENT, "internal %d", 2);
	/* The family reaches the line through _vwarnc, never the public name. */
	warnc(EINVAL, "family %d", 3);
	_warnc(EIO, NULL);
	slash = slash != NULL ? slash + 1 : argv[0];
	lines[0] = expected_line(slash, "internal 2", ENOENT);
	lines[1] = expected_line(slash, "family 3", EINVAL);
	lines[2] = expected_line(slash, NULL, EIO);
	if (lines[0] == NULL || lines[1] == NULL || lines[2] == NULL)
		return 2;
	snprintf(want, sizeof(want), "%s%s%s", lines[0], lines[1], lines[2]);
	free(lines[0]);
	free(lines[1]);
	free(lines[2]);
	line_ok = stderr_capture_is(&capture, want);
	/* A WASI capture's file is removed only here. */
	stderr_capture_stop(&capture);
	printf("own vwarnc called %d time(s), expected 1\n", own_calls);
	if (own_calls != 1 || !line_ok)
		return 1;
	printf("ok\n");
	return 0;
}
