/* check.cpp: a C++ caller calls vwarnc as a C function. */
#include <err.h>
#include <errno.h>

extern "C" void	(*const as_c_function)(int, const char *, va_list);
extern "C" void	(*const as_c_function)(int, const char *, va_list) = vwarnc;

void
say(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	vwarnc(code, fmt, ap);
	va_end(ap);
#if defined(__GLIBC__)
	warnx("%s", "x");
#endif
}
