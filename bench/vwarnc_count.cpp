/* vwarnc_count: N lines of one variant, for callgrind, strace and malloc counts. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "variants.h"

// Heap calls, counted while the measured loop runs.
static bool counting;
static long allocations;

extern "C" {
void *__libc_malloc(size_t);
void *__libc_calloc(size_t, size_t);
void *__libc_realloc(void *, size_t);

void *
malloc(size_t size)
{
	allocations += counting;
	return __libc_malloc(size);
}

void *
calloc(size_t n, size_t size)
{
	allocations += counting;
	return __libc_calloc(n, size);
}

void *
realloc(void *p, size_t size)
{
	allocations += counting;
	return __libc_realloc(p, size);
}
}

// Callgrind collects inside this function only (--toggle-collect).
__attribute__((noinline)) void
measured_loop(const Variant &v, bool message, long n)
{
	for (long i = 0; i < n; i++) {
		if (message)
			v.message(ENOENT, "a.txt");
		else
			v.null_format(ENOENT);
	}
}

int
main(int argc, char **argv)
{
	if (argc != 5) {
		fprintf(stderr, "usage: %s VARIANT message|null buffered|unbuffered N\n", argv[0]);
		return 2;
	}
	const Variant *v = nullptr;
	for (const Variant &candidate : variants)
		if (std::string(candidate.name) == argv[1])
			v = &candidate;
	if (v == nullptr)
		return 2;
	const bool message = std::string(argv[2]) == "message";
	const long n = atol(argv[4]);

	stderr_to_dev_null(std::string(argv[3]) == "buffered");
	measured_loop(*v, message, 1);	// first use: lazy binding, locale
	fflush(stderr);
	write(1, "loop\n", 5);		// marks the loop's start for strace
	counting = true;
	measured_loop(*v, message, n);
	counting = false;
	fflush(stderr);
	printf("allocations %ld\n", allocations);
	return 0;
}
