/* stdio.h: model of the target C library's <stdio.h>, what vwarnc uses. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_TARGET_INCLUDE_STDIO_H_
#define TESTS_TARGET_INCLUDE_STDIO_H_

#include <stdarg.h>
#include <stddef.h>

/*
 * The record's layout is the library's own business: the module only
 * takes the address of one.  The members here are placeholders, sized
 * unlike the host's FILE.
 */
typedef struct {
	void	*__pointers[4];
	int	__ints[7];
} FILE;

#ifdef __cplusplus
extern "C" {
#endif

/* The standard streams are a table, not variables. */
extern FILE	__sF[3];

int	fprintf(FILE *, const char *, ...);
int	vfprintf(FILE *, const char *, va_list);
size_t	fwrite(const void *, size_t, size_t, FILE *);

#ifdef __cplusplus
}
#endif

#define	stdin	(&__sF[0])
#define	stdout	(&__sF[1])
#define	stderr	(&__sF[2])

#endif /* !TESTS_TARGET_INCLUDE_STDIO_H_ */
