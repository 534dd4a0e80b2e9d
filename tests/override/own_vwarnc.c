/* own_vwarnc.c: a program's own vwarnc takes the name; _vwarnc stays. */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

/* Sends fd 2 to a temporary file, warns once through the program's own vwarnc and once through
   _vwarnc, then checks what was captured. The local vwarnc only counts its calls, so the capture
   must hold just the internal line. A mismatch returns 1, a failed setup 2. */
void	_vwarnc(int, const char *, va_list);

static int own_calls;

void
vwarnc(int code, const char *fmt, va_list ap)
{
	(void)code;
	(void)fmt;
	(void)ap;
	own_calls++;
}

static void
warn_public(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	vwarnc(code, fmt, ap);
	va_end(ap);
}

static void
warn_internal(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	_vwarnc(code, fmt, ap);
	va_end(ap);
}

int
main(int argc, char *argv[])
{
	/* The part after the last slash: "/tmp/t" gives "t", and "t" stays whole. */
	const char *name = strrchr(argv[0], '/') ? strrchr(argv[0], '/') + 1 : argv[0];
	char expected[256], got[256];
	FILE *capture = tmpfile();
	ssize_t n;

	(void)argc;
	if (capture == NULL || dup2(fileno(capture), 2) == -1)
		return 2;
	warn_public(ENOENT, "public %d", 1);
	warn_internal(ENOENT, "internal %d", 2);
	/* Reads from offset 0, since dup2 made fd 2 share the file offset that the warnings advanced. */
	n = pread(fileno(capture), got, sizeof(got) - 1, 0);
	got[n > 0 ? n : 0] = '\0';
	snprintf(expected, sizeof(expected), "%s: internal 2: %s\n", name,
	    strerror(ENOENT));

	printf("own vwarnc called %d time(s), expected 1\n", own_calls);
	printf("stderr: \"%s\"\n", got);
	if (own_calls != 1 || strcmp(got, expected) != 0) {
		printf("FAIL: expected \"%s\"\n", expected);
		return 1;
	}
	printf("ok\n");
	return 0;
}
