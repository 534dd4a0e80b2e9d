/* cancel_loop: a thread cancelled while it loops on warnings unwinds. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
/*
 *   cancel_loop bare|routine
 *
 * The thread loops on one warning a call, into /dev/null, with a
 * cleanup handler on its frame.  Once its first call has returned, it waits,
 * in no system call, until it has been cancelled; then it goes on, and
 * its next cancellation point acts on the request.  Those points lie
 * inside the output calls only, so with "routine" the handler can only
 * run if the unwinding went through the routine's frame.  The request
 * never meets the thread inside a system call: under qemu-user, the
 * signal that would then carry it is not always unwound through.
 * "bare" is the same loop with a plain fprintf in place of the routine:
 * it shows what the emulator can do without the routine.  Exits 0 when
 * the join gives PTHREAD_CANCELED and the handler ran.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <string.h>
#include <time.h>
#include <unistd.h>

#include "warn_through.h"

static atomic_bool started, cancelled;
static int use_routine;

/*
 * A cleanup attribute, not pthread_cleanup_push: it runs only when the
 * unwinder walks the thread's frames, the routine's among them.  Where
 * a frame cannot be unwound, the C library's fallback ends the thread
 * all the same, with PTHREAD_CANCELED, but this handler does not run.
 */
static void
cleanup(int **ran)
{
	**ran = 1;
}

static void
warn_once(void)
{
	if (use_routine)
		warn_through(vwarnc, EPERM, "%s", "looping");
	else
		fprintf(stderr, "%s: %s: %s\n", "prog", "looping", strerror(EPERM));
}

static void *
looping_warner(void *ran)
{
	__attribute__((cleanup(cleanup))) int *handler = ran;

	warn_once();
	atomic_store(&started, 1);
	while (!atomic_load(&cancelled))
		sched_yield();
	for (;;)
		warn_once();
	return NULL;
}

int
main(int argc, char **argv)
{
	if (argc != 2 || (strcmp(argv[1], "bare") != 0 && strcmp(argv[1], "routine") != 0)) {
		fprintf(stderr, "usage: cancel_loop bare|routine\n");
		return 2;
	}
	use_routine = strcmp(argv[1], "routine") == 0;

	/* Reports go to the real fd 2; the warnings go to /dev/null. */
	FILE *report = fdopen(dup(2), "w");
	int null = open("/dev/null", O_WRONLY);
	if (report == NULL || null == -1 || dup2(null, 2) == -1) {
		perror("cancel_loop: /dev/null");
		return 1;
	}

	int ran = 0;
	pthread_t thread;
	void *result = NULL;
	struct timespec deadline;
	if (pthread_create(&thread, NULL, looping_warner, &ran) != 0) {
		fprintf(report, "cancel_loop: pthread_create failed\n");
		return 1;
	}
	/* Cancel it between calls, never before its first one. */
	while (!atomic_load(&started))
		sched_yield();
	pthread_cancel(thread);
	atomic_store(&cancelled, 1);
	/* A thread that no cancellation point stops loops for ever. */
	clock_gettime(CLOCK_REALTIME, &deadline);
	deadline.tv_sec += 10;
	if (pthread_timedjoin_np(thread, &result, &deadline) != 0) {
		fprintf(report, "%s: not cancelled in 10 s\n", argv[1]);
		fflush(report);
		_exit(3);
	}
	fprintf(report, "%s: join gave %s; the cleanup handler %s\n", argv[1],
	    result == PTHREAD_CANCELED ? "PTHREAD_CANCELED" : "another value",
	    ran ? "ran" : "did not run");
	return result == PTHREAD_CANCELED && ran ? 0 : 1;
}
