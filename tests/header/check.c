/* check.c: <err.h> compiles clean and keeps the host's declarations. */
#include <err.h>
#include <errno.h>
#include <stddef.h>

void	say(int, const char *, ...);

void
say(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	vwarnc(code, fmt, ap);
	va_end(ap);
	vwarnc(code, NULL, ap);
#if defined(__GLIBC__)
	/* The host's own <err.h> still stands behind ours. */
	warnx("%s", "x");
	vwarn(fmt, ap);
	if (code == 0)
		errx(1, "%d", code);
#endif
}
