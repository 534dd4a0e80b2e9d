/* warnc: warn on stderr with the text of a given error number. */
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

/* The internal name: a program's own vwarnc does not change this line. */
extern "C" void	_vwarnc(int, const char *, va_list);

extern "C" void
_warnc(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	_vwarnc(code, fmt, ap);
	va_end(ap);
}

/* A program may define warnc itself; _warnc still names this one. */
extern "C" void	warnc(int, const char *, ...)
	    __attribute__((__weak__, __alias__("_warnc")));
