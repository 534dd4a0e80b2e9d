/* rename.c: a WASI program whose name changes, and that has a _getprogname of its own. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <errno.h>
#include <stdarg.h>
#include <stdlib.h>
#include <vwarnc.h>

extern char *program_invocation_short_name;

/* The library's platform layer goes by its own name: this one is never called. */
const char *
_getprogname(void)
{
	return "not the library's";
}

static void
warn_code(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	vwarnc(code, fmt, ap);
	va_end(ap);
}

/*
 * A main without arguments: wasi-libc's start-up reads none for it, so
 * that it runs with none at all.  NEW_NAME, where set, is the name that
 * the program gives itself before its second line.
 */
int
main(void)
{
	char *name = getenv("NEW_NAME");

	warn_code(ENOENT, NULL);
	if (name != NULL) {
		program_invocation_short_name = name;
		warn_code(EAGAIN, NULL);
	}
	return 0;
}
