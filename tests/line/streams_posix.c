/* streams_posix: the doubles' streams on memory without access rights, which a stray call faults on. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <unistd.h>

#include "runner.h"
#include "streams.h"

/* LeakSanitizer reads every global at exit: the table is readable by then. */
static void
table_accessible_again(void)
{
	mprotect(__sF, sizeof(__sF), PROT_READ | PROT_WRITE);
}

/* A page without access rights: the host object's stream. */
FILE *
host_stream(void)
{
	static void *page;

	if (page == NULL) {
		page = mmap(NULL, (size_t)sysconf(_SC_PAGESIZE), PROT_NONE,
		    MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
		if (page == MAP_FAILED)
			setup_failed("an inaccessible page cannot be mapped");
	}
	double_stderr = page;
	return page;
}

/* &__sF[2] of a table that faults when read: the target object's stream. */
FILE *
target_stream(void)
{
	static int made_inaccessible;

	if (!made_inaccessible) {
		if (3 * vwarnc_target_file_size > sizeof(__sF) ||
		    mprotect(__sF, sizeof(__sF), PROT_NONE) != 0 ||
		    atexit(table_accessible_again) != 0)
			setup_failed("the stream table cannot be made inaccessible");
		made_inaccessible = 1;
	}
	return (FILE *)(__sF + 2 * vwarnc_target_file_size);
}
