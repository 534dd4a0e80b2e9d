/* err.h: vwarnc, on top of the host's own <err.h>. */
/* SPDX-License-Identifier: MIT */
#ifndef INCLUDE_ERR_H_
#define INCLUDE_ERR_H_

#if defined(__GNUC__)
/* #include_next is an extension; keep -pedantic callers quiet. */
#pragma GCC system_header
#endif

#if defined(__has_include_next)
#if __has_include_next(<err.h>)
#include_next <err.h>
#endif
#endif

#include <stdarg.h>

#ifdef __cplusplus
extern "C" {
#endif

/*
 * GCC, in C and in C++ alike, counts a null format of a va_list routine
 * as one with too many arguments; a null format is valid here, so only
 * clang, which gets it right, checks the format of a direct call.
 */
void	vwarnc(int, const char *, va_list)
#if defined(__clang__)
	    __attribute__((__format__(__printf__, 2, 0)))
#endif
	    ;

#ifdef __cplusplus
}
#endif

#endif /* !INCLUDE_ERR_H_ */
