/* own_getprogname.c: a program's own _getprogname does not name the program. */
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

/* The library's platform layer is its own: this one must not replace it. */
const char *
_getprogname(void)
{
	return "impostor";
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
	warn_through(vwarnc, ENOENT, "m");
	want = expected_line(name, "m", ENOENT);
	line_ok = stderr_capture_is(&capture, want);
	free(want);
	if (!line_ok)
		return 1;
	printf("ok\n");
	return 0;
}
