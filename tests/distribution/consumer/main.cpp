/* main.cpp: a C++ program built against the installed library. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <err.h>
#include "want_version.h"

#include <cerrno>
#include <cstdarg>

// The library's internal name, declared as its manual page says.
extern "C" void	_vwarnc(int, const char *, va_list);

namespace {

void
warn_code(void (*routine)(int, const char *, va_list), int code,
    const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	routine(code, fmt, ap);
	va_end(ap);
}

} // namespace

int
main()
{
	warn_code(vwarnc, ENOENT, "from %s", "C++");
	warn_code(_vwarnc, ENOENT, "internal, from %s", "C++");
	warnx("%s", "and the host's warnx");
	return 0;
}
