/* capture_wasi: fd 2 on a file of the scratch folder, by WASI's renumbering. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#define _POSIX_C_SOURCE 200809L
#include "capture.h"

#include <fcntl.h>
#include <stdlib.h>
#include <unistd.h>
#include <wasi/api.h>

/*
 * WASI has no dup or dup2: its renumbering moves a descriptor onto
 * another, which must be open, and closes what was there.  A closed
 * TO is the lowest free descriptor (fd 2 where it is), which the next
 * open takes: the folder of TMPDIR, preopened, holds its place.
 */
int
fd_move(int from, int to)
{
	const char *dir = getenv("TMPDIR");
	__wasi_fdstat_t stat;
	int placeholder = -1;

	/* wasi-libc's fcntl(F_GETFD) asks nothing of the descriptor. */
	if (__wasi_fd_fdstat_get((__wasi_fd_t)to, &stat) != 0 && (dir == NULL ||
	    (placeholder = open(dir, O_RDONLY | O_DIRECTORY)) != to)) {
		if (placeholder >= 0)
			close(placeholder);
		return -1;
	}
	return __wasi_fd_renumber((__wasi_fd_t)from, (__wasi_fd_t)to) == 0 ? 0 : -1;
}

/*
 * The file lies in the folder that TMPDIR names, which the runner must
 * have preopened; every descriptor of it that fd 2 takes appends, so
 * that each goes on where the last one stopped.  The original fd 2 is
 * moved onto a descriptor of the file, held aside.
 */
int
stderr_capture_start(struct stderr_capture *c)
{
	const char *dir = getenv("TMPDIR");
	unsigned long long unique;
	int fd = -1, tries, into, aside;

	fflush(stderr);
	c->saved = -1;
	c->file = NULL;
	/* wasi-libc has no mkstemp: a random name, created exclusively. */
	for (tries = 0; dir != NULL && fd < 0 && tries < 100; tries++) {
		if (__wasi_random_get((uint8_t *)&unique, sizeof(unique)) != 0)
			return -1;
		snprintf(c->path, sizeof(c->path), "%s/vwarnc-capture-%016llx", dir, unique);
		fd = open(c->path, O_RDWR | O_CREAT | O_EXCL, 0600);
	}
	if (fd < 0)
		return -1;
	close(fd);
	c->file = fopen(c->path, "r");
	into = open(c->path, O_WRONLY | O_APPEND);
	aside = open(c->path, O_RDONLY);
	if (c->file == NULL || into < 0 || aside < 0 || fd_move(2, aside) != 0)
		return -1;
	c->saved = aside;
	if (fd_move(into, 2) != 0)
		return -1;
	clearerr(stderr);
	return 0;
}

int
stderr_capture_hold(struct stderr_capture *c)
{
	return open(c->path, O_WRONLY | O_APPEND);
}

/* The file has a name in the scratch folder, which it leaves as it found it. */
void
stderr_capture_release(struct stderr_capture *c)
{
	unlink(c->path);
}
