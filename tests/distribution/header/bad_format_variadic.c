/* bad_format_variadic.c: formats of warnc and errc that the compiler must reject. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <err.h>

void	say(int);

void
say(int code)
{
	warnc(code, "%s", code);
	if (code == 0)
		errc(1, code, "%d");
}
