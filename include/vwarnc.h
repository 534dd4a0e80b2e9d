/* vwarnc.h: vwarnc and the routines that take an error number, declared on their own. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef INCLUDE_VWARNC_H_
#define INCLUDE_VWARNC_H_

#include <stdarg.h>

/*
 * The library's version, for #if; every build reads it from here.
 * VWARNC_VERSION is major * 10000 + minor * 100 + patch.
 */
#define VWARNC_VERSION_MAJOR	1
#define VWARNC_VERSION_MINOR	3
#define VWARNC_VERSION_PATCH	1
#define VWARNC_VERSION	(VWARNC_VERSION_MAJOR * 10000 + \
	    VWARNC_VERSION_MINOR * 100 + VWARNC_VERSION_PATCH)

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
void	verrc(int, int, const char *, va_list)
#if defined(__GNUC__)
	    __attribute__((__noreturn__))
#endif
#if defined(__clang__)
	    __attribute__((__format__(__printf__, 3, 0)))
#endif
	    ;

/* The variadic ones are checked as printf is, by both. */
void	warnc(int, const char *, ...)
#if defined(__GNUC__)
	    __attribute__((__format__(__printf__, 2, 3)))
#endif
	    ;
/* _Noreturn is C11's, which C89 with -pedantic refuses. */
void	errc(int, int, const char *, ...)
#if defined(__GNUC__)
	    __attribute__((__noreturn__, __format__(__printf__, 3, 4)))
#endif
	    ;

#ifdef __cplusplus
}
#endif

#endif /* !INCLUDE_VWARNC_H_ */
