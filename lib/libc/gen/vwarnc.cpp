/* vwarnc: warn on stderr with the text of a given error number. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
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
#include <string.h>

#include "libc_private.h"

extern "C" void
_vwarnc(int code, const char *fmt, va_list ap)
{
	const char *progname = _getprogname();

	fprintf(stderr, "%s: ", progname);
	if (fmt != nullptr) {
		vfprintf(stderr, fmt, ap);
		fwrite(": ", 1, 2, stderr);
	}
	fprintf(stderr, "%s\n", strerror(code));
}

/* A program may define vwarnc itself; _vwarnc still names this one. */
extern "C" void	vwarnc(int, const char *, va_list)
	    __attribute__((__weak__, __alias__("_vwarnc")));
