/* wrapped_output.h: the three output calls, seen through the linker's --wrap. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_COMMON_WRAPPED_OUTPUT_H_
#define TESTS_COMMON_WRAPPED_OUTPUT_H_

/*
 * A program linked with --wrap=fprintf,--wrap=vfprintf,--wrap=fwrite
 * includes this once and defines output_called: every call that the
 * routine makes reaches the real stream, and is told with its arguments
 * and whether it failed, so that a routine which stopped at its first
 * failed write, or wrote a piece otherwise, cannot pass.  ARGS names the
 * format and a string argument as C spells them ("%s: ", "prog"), a null
 * string as null, and fwrite's bytes, item size and count.
 */
#include <stdarg.h>
#include <stdio.h>
#include <string.h>

#ifdef __cplusplus
extern "C" {
#endif

int	__real_vfprintf(FILE *, const char *, va_list);
size_t	__real_fwrite(const void *, size_t, size_t, FILE *);
void	output_called(const char *call, const char *args, int failed);

int
__wrap_vfprintf(FILE *stream, const char *fmt, va_list ap)
{
	char args[64];
	int n;

	snprintf(args, sizeof(args), "\"%s\"", fmt);
	n = __real_vfprintf(stream, fmt, ap);
	output_called("vfprintf", args, n < 0);
	return n;
}

/* The routine's own calls take a format of one string, "%s...". */
int
__wrap_fprintf(FILE *stream, const char *fmt, ...)
{
	char args[128];
	va_list ap, aq;
	const char *s;
	int n;

	va_start(ap, fmt);
	va_copy(aq, ap);
	if (strncmp(fmt, "%s", 2) == 0 && (s = va_arg(aq, const char *)) != NULL)
		snprintf(args, sizeof(args), "\"%s\", \"%s\"", fmt, s);
	else if (strncmp(fmt, "%s", 2) == 0)
		snprintf(args, sizeof(args), "\"%s\", null", fmt);
	else
		snprintf(args, sizeof(args), "\"%s\"", fmt);
	va_end(aq);
	n = __real_vfprintf(stream, fmt, ap);
	va_end(ap);
	output_called("fprintf", args, n < 0);
	return n;
}

size_t
__wrap_fwrite(const void *buf, size_t size, size_t count, FILE *stream)
{
	char args[64];
	size_t n;

	snprintf(args, sizeof(args), "\"%.*s\", %zu, %zu", (int)(size * count < 16 ? size * count : 16),
	    (const char *)buf, size, count);
	n = __real_fwrite(buf, size, count, stream);
	output_called("fwrite", args, n < count);
	return n;
}

#ifdef __cplusplus
}
#endif

#endif /* !TESTS_COMMON_WRAPPED_OUTPUT_H_ */
