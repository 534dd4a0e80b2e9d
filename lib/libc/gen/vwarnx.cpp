/* vwarnx: warn on stderr, without an error text. */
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
#include <stdio.h>

#include "libc_private.h"

extern "C" void
_vwarnx(const char *fmt, va_list ap)
{
	const char *progname = _getprogname();

	fprintf(stderr, "%s: ", progname);
	if (fmt != nullptr)
		vfprintf(stderr, fmt, ap);
	fwrite("\n", 1, 1, stderr);
}

/* A program may define vwarnx itself; _vwarnx still names this one. */
extern "C" void	vwarnx(const char *, va_list)
	    __attribute__((__weak__, __alias__("_vwarnx")));
