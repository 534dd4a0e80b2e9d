/* own_getprogname.c: a program's own _getprogname does not name the program. */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>

#include "stderr_line.h"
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
	(void)argc;
	capture_stderr();
	warn_through(vwarnc, ENOENT, "m");
	if (!stderr_is(argv[0], "m"))
		return 1;
	printf("ok\n");
	return 0;
}
