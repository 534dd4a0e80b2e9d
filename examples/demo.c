/* demo: a small program that reports failures through warnc. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

int
main(int argc, char *argv[])
{
	const char *path = argc > 1 ? argv[1] : "/nonexistent/config";
	int fd;

	fd = open(path, O_RDONLY);
	if (fd == -1)
		warnc(errno, "cannot open %s", path);
	else
		close(fd);

	/* The code need not be errno's: here it comes from a lookup table. */
	warnc(EAGAIN, "retrying job %d of %d", 3, 5);

	/* No message: just the program's name and the text for the code. */
	warnc(ENOSPC, NULL);
	return 0;
}
