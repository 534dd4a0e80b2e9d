/* capture.c: fd 2 on a temporary file, read back; the line expected there. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#define _POSIX_C_SOURCE 200809L
#include "capture.h"

#include <fcntl.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>
#if defined(__wasi__)
#include <wasi/api.h>
#endif

#if defined(__wasi__)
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
#else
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
#endif

void
stderr_capture_resume(struct stderr_capture *c, int held)
{
	(void)c;
	fflush(stderr);
	if (held >= 0)
		fd_move(held, 2);
	clearerr(stderr);
}

char *
stderr_capture_bytes(struct stderr_capture *c, size_t *size)
{
	off_t n;
	char *bytes;

	fflush(stderr);
	/* Every write to the file leaves its end where the last one stopped. */
	n = lseek(fileno(c->file), 0, SEEK_END);
	if (n < 0 || (bytes = malloc((size_t)n + 1)) == NULL)
		return NULL;
	if (pread(fileno(c->file), bytes, (size_t)n, 0) != n) {
		free(bytes);
		return NULL;
	}
	bytes[n] = '\0';
	if (size != NULL)
		*size = (size_t)n;
	return bytes;
}

void
stderr_capture_stop(struct stderr_capture *c)
{
	fflush(stderr);
	if (c->saved >= 0)
		fd_move(c->saved, 2);
	c->saved = -1;
	if (c->file != NULL)
		fclose(c->file);
	c->file = NULL;
#if defined(__wasi__)
	unlink(c->path);
#endif
	clearerr(stderr);
}

int
stderr_capture_is(struct stderr_capture *c, const char *expected)
{
	char *got = stderr_capture_bytes(c, NULL);
	int same = got != NULL && expected != NULL && strcmp(got, expected) == 0;

	printf("stderr: \"%s\"\n", got != NULL ? got : "(unreadable)");
	if (!same)
		printf("FAIL: expected \"%s\"\n", expected != NULL ? expected : "(out of memory)");
	free(got);
	return same;
}

char *
expected_line(const char *name, const char *message, int code)
{
	const char *text = strerror(code);
	size_t size = strlen(name) + (message != NULL ? strlen(message) + 2 : 0) +
	    strlen(text) + 4;
	char *line = malloc(size);

	if (line != NULL)
		snprintf(line, size, "%s: %s%s%s\n", name, message != NULL ? message : "",
		    message != NULL ? ": " : "", text);
	return line;
}

int
stderr_capture_line_is(struct stderr_capture *c, const char *argv0, const char *message,
    int code)
{
	const char *slash = strrchr(argv0, '/');
	char *want = expected_line(slash != NULL ? slash + 1 : argv0, message, code);
	int same;

	if (want == NULL)
		return 0;
	same = stderr_capture_is(c, want);
	free(want);
	return same;
}
