/* capture_posix: fd 2 on a temporary file, by dup and dup2. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#define _POSIX_C_SOURCE 200809L
#include "capture.h"

#include <unistd.h>

int
fd_move(int from, int to)
{
	if (dup2(from, to) != to)
		return -1;
	return close(from);
}

int
stderr_capture_start(struct stderr_capture *c)
{
	fflush(stderr);
	c->saved = dup(2);
	c->file = tmpfile();
	if (c->saved < 0 || c->file == NULL || dup2(fileno(c->file), 2) != 2)
		return -1;
	clearerr(stderr);
	return 0;
}

int
stderr_capture_hold(struct stderr_capture *c)
{
	(void)c;
	return dup(2);
}

/* tmpfile's file has no name to remove. */
void
stderr_capture_release(struct stderr_capture *c)
{
	(void)c;
}
