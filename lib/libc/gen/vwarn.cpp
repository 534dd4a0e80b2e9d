/* vwarn: warn on stderr with the text of errno. */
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
#include <errno.h>
#include <stdarg.h>

extern "C" void	_vwarnc(int, const char *, va_list);

extern "C" void
_vwarn(const char *fmt, va_list ap)
{
	/* Taken before any output call, which may change errno. */
	int code = errno;

	_vwarnc(code, fmt, ap);
}

/* A program may define vwarn itself; _vwarn still names this one. */
extern "C" void	vwarn(const char *, va_list)
	    __attribute__((__weak__, __alias__("_vwarn")));
