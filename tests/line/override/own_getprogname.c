/* own_getprogname.c: a program's own _getprogname does not name the program. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>

#include "capture.h"
#include "warn_through.h"

/* The library's platform layer is its own: this one must not replace it. */
const char *
_getprogname(void)
{
	return "impostor";
}

int
main(int argc, char *argv[])
{
	struct stderr_capture capture;
	int line_ok;

	(void)argc;
	if (stderr_capture_start(&capture) != 0)
		return 2;
	warn_through(vwarnc, ENOENT, "m");
	line_ok = stderr_capture_line_is(&capture, argv[0], "m", ENOENT);
	/* A WASI capture's file is removed only here. */
	stderr_capture_stop(&capture);
	if (!line_ok)
		return 1;
	printf("ok\n");
	return 0;
}
