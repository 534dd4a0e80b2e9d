/* warn_through.h: how programs call the routine: a variadic wrapper of their own. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_COMMON_WARN_THROUGH_H_
#define TESTS_COMMON_WARN_THROUGH_H_

#include <stdarg.h>
#include <stddef.h>
#include <stdlib.h>

#include <err.h>

/* No header declares the internal names: their callers declare them. */
#ifdef __cplusplus
extern "C" {
#endif
void	_vwarnc(int, const char *, va_list);
void	_warnc(int, const char *, ...);
void	_verrc(int, int, const char *, va_list) __attribute__((__noreturn__));
void	_errc(int, int, const char *, ...) __attribute__((__noreturn__));
#ifdef __cplusplus
}
#endif

typedef void warn_routine(int, const char *, va_list);

/* Where set, sees what the routine is about to be handed. */
static warn_routine *warn_observer;

/* Calls ROUTINE, vwarnc or _vwarnc, with CODE, FMT and the rest as its list. */
static inline void
warn_through(warn_routine *routine, int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	if (warn_observer != NULL)
		warn_observer(code, fmt, ap);
	routine(code, fmt, ap);
	va_end(ap);
}

/* Calls ROUTINE, verrc or _verrc, with the rest as its list; one that returned aborts. */
typedef void exit_routine(int, int, const char *, va_list);

static inline void __attribute__((__noreturn__))
exit_through(exit_routine *routine, int eval, int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	routine(eval, code, fmt, ap);
	va_end(ap);
	abort();
}

#endif /* !TESTS_COMMON_WARN_THROUGH_H_ */
