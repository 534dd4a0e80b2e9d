/* errx: warn on stderr, without an error text, and exit. */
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

extern "C" void	_verrx(int, const char *, va_list)
	    __attribute__((__noreturn__));

extern "C" __attribute__((__noreturn__)) void
_errx(int eval, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	_verrx(eval, fmt, ap);
	/* Not reached: every va_start has its va_end all the same. */
	va_end(ap);
}

/* A program may define errx itself; _errx still names this one. */
extern "C" void	errx(int, const char *, ...)
	    __attribute__((__weak__, __noreturn__, __alias__("_errx")));
