/* warn_through.h: how programs call the routine: a variadic wrapper of their own. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_COMMON_WARN_THROUGH_H_
#define TESTS_COMMON_WARN_THROUGH_H_

#include <stdarg.h>
#include <stddef.h>

#include <err.h>

/* No header declares the internal name: its callers declare it. */
#ifdef __cplusplus
extern "C"
#endif
void	_vwarnc(int, const char *, va_list);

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

#endif /* !TESTS_COMMON_WARN_THROUGH_H_ */
