/* variants.h: one warning line, written five ways. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef BENCH_VARIANTS_H_
#define BENCH_VARIANTS_H_

#include <err.h>
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

#include "libc_private.h"

// Every variant prints "NAME: cannot open FILE: TEXT\n", or without a
// message "NAME: TEXT\n", for the code and file it is given.
struct Variant {
	const char *name;
	void (*message)(int code, const char *file);
	void (*null_format)(int code);
};

// vwarnc, called as programs call it: from a variadic wrapper.
__attribute__((noinline)) inline void
library_warn(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	vwarnc(code, fmt, ap);
	va_end(ap);
}

// The floor: the very platform calls, written out in the same wrapper.
__attribute__((noinline)) inline void
floor_warn(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	fprintf(stderr, "%s: ", _getprogname());
	vfprintf(stderr, fmt, ap);
	fwrite(": ", 1, 2, stderr);
	fprintf(stderr, "%s\n", strerror(code));
	va_end(ap);
}

__attribute__((noinline)) inline void
floor_warn_null(int code, const char *fmt, ...)
{
	va_list ap;

	// A wrapper of a va_list routine builds its list whether or not the
	// routine reads it; keep the compiler from dropping it here.
	va_start(ap, fmt);
	__asm__ volatile("" : : "r"(&ap) : "memory");
	fprintf(stderr, "%s: ", _getprogname());
	fprintf(stderr, "%s\n", strerror(code));
	va_end(ap);
}

// The host C library's vwarn, which takes its code from errno.
__attribute__((noinline)) inline void
host_warn(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	errno = code;
	vwarn(fmt, ap);
	va_end(ap);
}

// One fprintf of the whole line.
__attribute__((noinline)) inline void
one_fprintf(int code, const char *file)
{
	fprintf(stderr, "%s: cannot open %s: %s\n", _getprogname(), file, strerror(code));
}

__attribute__((noinline)) inline void
one_fprintf_null(int code)
{
	fprintf(stderr, "%s: %s\n", _getprogname(), strerror(code));
}

inline const Variant variants[] = {
	{"vwarnc",
	    [](int code, const char *file) { library_warn(code, "cannot open %s", file); },
	    [](int code) { library_warn(code, nullptr); }},
	// warnc, called directly: its own variable arguments, then vwarnc's work.
	{"warnc",
	    [](int code, const char *file) { warnc(code, "cannot open %s", file); },
	    [](int code) { warnc(code, nullptr); }},
	{"floor",
	    [](int code, const char *file) { floor_warn(code, "cannot open %s", file); },
	    [](int code) { floor_warn_null(code, nullptr); }},
	{"host vwarn",
	    [](int code, const char *file) { host_warn(code, "cannot open %s", file); },
	    [](int code) { host_warn(code, nullptr); }},
	{"one fprintf", one_fprintf, one_fprintf_null},
};

// stderr to /dev/null, unbuffered as it starts or fully buffered.
inline void
stderr_to_dev_null(bool buffered)
{
	static char buffer[1 << 16];
	FILE *null = fopen("/dev/null", "w");

	fflush(stderr);
	dup2(fileno(null), 2);
	fclose(null);
	setvbuf(stderr, buffered ? buffer : nullptr, buffered ? _IOFBF : _IONBF,
	    buffered ? sizeof(buffer) : 0);
}

#endif /* !BENCH_VARIANTS_H_ */
