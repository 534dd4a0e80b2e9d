/* pieces_offered: what a failing stream in place of stderr is offered, piece after piece. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
/*
 * Built where the C library has cookie streams and a stderr that a
 * program may point elsewhere (the build checks both).
 */
#define _GNU_SOURCE
#include <errno.h>
#include <stdio.h>
#include <string.h>
#include <sys/types.h>

#include "runner.h"
#include "warn_through.h"

static char offered[256];

static ssize_t
failing_write(void *cookie, const char *buf, size_t size)
{
	size_t used = strlen(offered);

	(void)cookie;
	snprintf(offered + used, sizeof(offered) - used, "%s%.*s", used ? "|" : "", (int)size, buf);
	errno = EIO;
	return 0;	/* a cookie stream's way of saying that nothing was written */
}

/* An unbuffered stream whose writes fail is still offered each piece, in order. */
static void
to_a_failing_stream(size_t unused)
{
	cookie_io_functions_t io = {NULL, failing_write, NULL, NULL};
	FILE *failing = fopencookie(NULL, "w", io), *real = stderr;
	char want[256];

	(void)unused;
	if (failing == NULL)
		setup_failed("no cookie stream");
	setvbuf(failing, NULL, _IONBF, 0);
	program_invocation_short_name = "prog";
	offered[0] = '\0';
	stderr = failing;
	warn_through(vwarnc, EPERM, "msg %d", 1);
	stderr = real;
	fclose(failing);
	snprintf(want, sizeof(want), "prog: |msg 1|: |%s\n", strerror(EPERM));
	check("the pieces offered to a failing stream", want, offered);
}

void (*const every_piece_offered)(size_t) = to_a_failing_stream;
