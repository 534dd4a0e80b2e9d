/* noreturn_control.c: noreturn.c's functions after routines declared */
/* without the attribute, which the compiler must refuse. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <stdarg.h>

void	plain_errc(int, int, const char *, ...);
void	plain_verrc(int, int, const char *, va_list);
int	from_errc(int);
int	from_verrc(int, va_list);

int
from_errc(int code)
{
	plain_errc(1, code, "x");
}

int
from_verrc(int code, va_list ap)
{
	plain_verrc(1, code, "x", ap);
}
