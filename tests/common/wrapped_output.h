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

int
__wrap_vfprintf(FILE *stream, const char *fmt, va_list ap)
{
	int n = __real_vfprintf(stream, fmt, ap);

	output_called("vfprintf", n < 0);
	return n;
}

int
__wrap_fprintf(FILE *stream, const char *fmt, ...)
{
	va_list ap;
	int n;

	va_start(ap, fmt);
	n = __real_vfprintf(stream, fmt, ap);
	va_end(ap);
	output_called("fprintf", n < 0);
	return n;
}

size_t
__wrap_fwrite(const void *buf, size_t size, size_t count, FILE *stream)
{
	size_t n = __real_fwrite(buf, size, count, stream);

	output_called("fwrite", n < count);
	return n;
}

#endif /* !TESTS_COMMON_WRAPPED_OUTPUT_H_ */
