/* verr: warn on stderr, with the text of errno, and exit. */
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
#include <stdlib.h>

extern "C" void	_vwarn(const char *, va_list);

/* exit, not _exit: atexit handlers run and every stream is flushed. */
extern "C" __attribute__((__noreturn__)) void
_verr(int eval, const char *fmt, va_list ap)
{
	_vwarn(fmt, ap);
	exit(eval);
}

/* A program may define verr itself; _verr still names this one. */
extern "C" void	verr(int, const char *, va_list)
	    __attribute__((__weak__, __noreturn__, __alias__("_verr")));
