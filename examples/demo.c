/* demo: a small program that reports failures through vwarnc. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <unistd.h>

/*
 * Programs wrap vwarnc in a variadic routine of their own; the attribute
 * has the compiler check each call's format against its arguments.
 */
#if defined(__GNUC__)
__attribute__((__format__(__printf__, 2, 3)))
#endif
static void
warn_code(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	vwarnc(code, fmt, ap);
	va_end(ap);
}

int
main(int argc, char *argv[])
{
	const char *path = argc > 1 ? argv[1] : "/nonexistent/config";
	int fd;

	fd = open(path, O_RDONLY);
	if (fd == -1)
		warn_code(errno, "cannot open %s", path);
	else
		close(fd);

	/* The code need not be errno's: here it comes from a lookup table. */
	warn_code(EAGAIN, "retrying job %d of %d", 3, 5);

	/* No message: just the program's name and the text for the code. */
	warn_code(ENOSPC, NULL);
	return 0;
}
