/* warnx: warn on stderr, without an error text. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */

/*
 * The revision, kept in a section that is not loaded at run time: ELF's
 * .comment, or a custom section of a wasm object, which drops .ident.
 */
__asm__(
#if defined(__wasm__)
    ".section .custom_section.comment,\"\",@\n\t.asciz "
#else
    ".ident "
#endif
    "\"$Id$\"");

#include <err.h>
#include <stdarg.h>

extern "C" void	_vwarnx(const char *, va_list);

extern "C" void
_warnx(const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	_vwarnx(fmt, ap);
	va_end(ap);
}

/* A program may define warnx itself; _warnx still names this one. */
extern "C" void	warnx(const char *, ...)
	    __attribute__((__weak__, __alias__("_warnx")));
