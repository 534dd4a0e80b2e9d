/* noreturn.c: errc and verrc never return, as the compiler is told. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <err.h>

int	from_errc(int);
int	from_verrc(int, va_list);

/* No return statement: none is needed after a call that never returns. */
int
from_errc(int code)
{
	errc(1, code, "x");
}

int
from_verrc(int code, va_list ap)
{
	verrc(1, code, "x", ap);
}
