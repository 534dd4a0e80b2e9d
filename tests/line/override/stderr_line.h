/* stderr_line.h: what the override programs share: fd 2 on a file, read back. */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_LINE_OVERRIDE_STDERR_LINE_H_
#define TESTS_LINE_OVERRIDE_STDERR_LINE_H_

#include <errno.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

static FILE *captured;

/* Puts fd 2 on a temporary file; exits 2 if it cannot. */
static void
capture_stderr(void)
{
	captured = tmpfile();
	if (captured == NULL || dup2(fileno(captured), 2) == -1)
		exit(2);
}

/*
 * Whether fd 2 has received exactly "NAME: MESSAGE: TEXT\n", NAME being
 * the program's file name and TEXT that of ENOENT; says what it saw.
 */
static int
stderr_is(const char *argv0, const char *message)
{
	const char *name = strrchr(argv0, '/') ? strrchr(argv0, '/') + 1 : argv0;
	char expected[256], got[256];
	ssize_t n;

	n = pread(fileno(captured), got, sizeof(got) - 1, 0);
	got[n > 0 ? n : 0] = '\0';
	snprintf(expected, sizeof(expected), "%s: %s: %s\n", name, message,
	    strerror(ENOENT));
	printf("stderr: \"%s\"\n", got);
	if (strcmp(got, expected) != 0) {
		printf("FAIL: expected \"%s\"\n", expected);
		return 0;
	}
	return 1;
}

#endif /* !TESTS_LINE_OVERRIDE_STDERR_LINE_H_ */
