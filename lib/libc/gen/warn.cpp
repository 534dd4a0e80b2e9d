/* warn: warn on stderr with the text of errno. */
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

extern "C" void	_vwarn(const char *, va_list);

extern "C" void
_warn(const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	_vwarn(fmt, ap);
	va_end(ap);
}

/* A program may define warn itself; _warn still names this one. */
extern "C" void	warn(const char *, ...)
	    __attribute__((__weak__, __alias__("_warn")));
