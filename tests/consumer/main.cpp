/* main.cpp: a C++ program built against the installed library. */
#include <err.h>

#include <cerrno>
#include <cstdarg>

namespace {

void
warn_code(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	vwarnc(code, fmt, ap);
	va_end(ap);
}

} // namespace

int
main()
{
	warn_code(ENOENT, "from %s", "C++");
	warnx("%s", "and the host's warnx");
	return 0;
}
