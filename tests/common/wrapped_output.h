/* wrapped_output.h: the three output calls, seen through the linker's --wrap. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_COMMON_WRAPPED_OUTPUT_H_
#define TESTS_COMMON_WRAPPED_OUTPUT_H_

/*
 * A program linked with --wrap=fprintf,--wrap=vfprintf,--wrap=fwrite
 * includes this once and defines output_called: every call that the
 * routine makes reaches the real stream, and is told with whether it
 * failed, so that a routine which stopped at its first failed write
 * cannot pass.
 */
#include <stdarg.h>
#include <stdio.h>

int	__real_vfprintf(FILE *, const char *, va_list);
size_t	__real_fwrite(const void *, size_t, size_t, FILE *);
void	output_called(const char *call, int failed);

/*
 * A C library linked statically (wasi-libc) has its own calls of these
 * wrapped as well: its fprintf and vsnprintf call vfprintf.  Those made
 * inside a wrapper, output_called's included, are not the routine's.
 */
static _Thread_local int inside_wrapper;

int
__wrap_vfprintf(FILE *stream, const char *fmt, va_list ap)
{
	int n;

	if (inside_wrapper)
		return __real_vfprintf(stream, fmt, ap);
	inside_wrapper = 1;
	n = __real_vfprintf(stream, fmt, ap);
	output_called("vfprintf", n < 0);
	inside_wrapper = 0;
	return n;
}

int
__wrap_fprintf(FILE *stream, const char *fmt, ...)
{
	va_list ap;
	int n;

	va_start(ap, fmt);
	if (inside_wrapper) {
		n = __real_vfprintf(stream, fmt, ap);
		va_end(ap);
		return n;
	}
	inside_wrapper = 1;
	n = __real_vfprintf(stream, fmt, ap);
	va_end(ap);
	output_called("fprintf", n < 0);
	inside_wrapper = 0;
	return n;
}

size_t
__wrap_fwrite(const void *buf, size_t size, size_t count, FILE *stream)
{
	size_t n;

	if (inside_wrapper)
		return __real_fwrite(buf, size, count, stream);
	inside_wrapper = 1;
	n = __real_fwrite(buf, size, count, stream);
	output_called("fwrite", n < count);
	inside_wrapper = 0;
	return n;
}

#endif /* !TESTS_COMMON_WRAPPED_OUTPUT_H_ */
