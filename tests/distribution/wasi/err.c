/* err.c: a WASI program that calls the rest of <err.h>, which the library defines there. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include <errno.h>
#include <string.h>

/*
 * With "warn": warn's and warnx's lines, status 0; with "err" or
 * "errx": that routine's line, and its status, 5 or 6.
 */
int
main(int argc, char *argv[])
{
	if (argc != 2)
		return 2;
	errno = ENOENT;
	if (strcmp(argv[1], "err") == 0)
		err(5, "err %d", 1);
	if (strcmp(argv[1], "errx") == 0)
		errx(6, "errx %d", 2);
	warn("warn %d", 3);
	warnx("warnx %d", 4);
	return 0;
}
