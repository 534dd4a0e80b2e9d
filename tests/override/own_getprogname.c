/* own_getprogname.c: a program's own _getprogname does not name the program. */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

/* The library's platform layer is its own: this one must not replace it. */
const char *
_getprogname(void)
{
	return "impostor";
}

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
	const char *name = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];
	char expected[256], got[256];
	FILE *capture = tmpfile();
	ssize_t n;

	(void)argc;
	if (capture == NULL || dup2(fileno(capture), 2) == -1)
		return 2;
	warn_code(ENOENT, "m");
	n = pread(fileno(capture), got, sizeof(got) - 1, 0);
	got[n > 0 ? n : 0] = '\0';
	snprintf(expected, sizeof(expected), "%s: m: %s\n", name, strerror(ENOENT));

	printf("stderr: \"%s\"\n", got);
	if (strcmp(got, expected) != 0) {
		printf("FAIL: expected \"%s\"\n", expected);
		return 1;
	}
	printf("ok\n");
	return 0;
}
