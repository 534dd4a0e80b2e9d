/* capture.c: fd 2 on a temporary file, read back; the line expected there. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#define _POSIX_C_SOURCE 200809L
#include "capture.h"

#include <stdlib.h>
#include <string.h>
#include <unistd.h>

/* Redirects fd 2 to a temporary file so that what is written there can be compared with an
   expected line. Starting keeps the old descriptor and the file in the caller's struct; reads and
   comparisons work from it until stopping restores fd 2. */
int
stderr_capture_start(struct stderr_capture *c)
{
	/* Text still buffered belongs to the old fd 2, so it must leave before the switch. */
	fflush(stderr);
	c->saved = dup(2);
	c->file = tmpfile();
	if (c->saved < 0 || c->file == NULL || dup2(fileno(c->file), 2) != 2)
		return -1;
	clearerr(stderr);
	return 0;
}

char *
stderr_capture_bytes(struct stderr_capture *c, size_t *size)
{
	off_t n;
	char *bytes;

	fflush(stderr);
	/* fd 2 shares the file's offset, which every write leaves at its end. */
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
	/* If dup failed, start returned before redirecting fd 2, and nothing needs restoring. */
	if (c->saved >= 0) {
		dup2(c->saved, 2);
		close(c->saved);
	}
	if (c->file != NULL)
		fclose(c->file);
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
