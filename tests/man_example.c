/* man_example.c: the manual page's example, as a program runs it. */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <unistd.h>

#if defined(__GNUC__)
__attribute__((__format__(__printf__, 2, 3)))
#endif
static void
warn_code(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	vwarnc(code, fmt, ap);
	va_end(ap);
}

int
main(void)
{
	int fd;

	if ((fd = open("a.txt", O_RDONLY)) == -1)
		warn_code(errno, "cannot open %s", "a.txt");
	else
		close(fd);
	return 0;
}
