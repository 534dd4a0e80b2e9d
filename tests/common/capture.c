/* capture.c: fd 2's file read back, and the line expected there. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#define _POSIX_C_SOURCE 200809L
#include "capture.h"

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* How fd 2 moves to the file and back is the C library's: capture_posix.c, capture_wasi.c. */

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
	/* pread leaves the shared offset at the end, so later writes still append. */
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
	stderr_capture_release(c);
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
	/* The 4 covers the first ": ", the newline and the NUL: "prog", "x" and a 5-byte text need 4 +
	   3 + 5 + 4 = 16. */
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
	/* "/tmp/prog" gives "prog"; without a slash, argv0 is used whole. */
	const char *slash = strrchr(argv0, '/');
	char *want = expected_line(slash != NULL ? slash + 1 : argv0, message, code);
	int same;

	if (want == NULL)
		return 0;
	same = stderr_capture_is(c, want);
	free(want);
	return same;
}
