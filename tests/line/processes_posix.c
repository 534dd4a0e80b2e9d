/* processes_posix: the cases that need fork, threads and signals. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <wchar.h>

#include "orientation_cases.h"
#include "runner.h"
#include "warn_through.h"

/*
 * In a child, fd 2's stream reopened on PATH and oriented as MODE asks,
 * one line by the routine or by fprintf; the sign of the orientation
 * afterwards, or -1 if the child could not orient the stream, and the
 * bytes written in BUF.
 */
static int
oriented_child(const char *path, int mode, int by_routine, char buf[256])
{
	int status = 0, after;
	pid_t child;
	FILE *f;
	size_t n;

	fflush(NULL);
	if ((child = fork()) < 0)
		setup_failed("fork failed");
	if (child == 0) {
		/* freopen gives a stream without orientation. */
		if (freopen(path, "w", stderr) == NULL)
			_exit(100);
		if (fwide(stderr, mode) != mode)
			_exit(101);
		if (by_routine)
			warn_through(vwarnc, ENOENT, "m");
		else
			fprintf(stderr, "%s: %s: %s\n", "prog", "m", strerror(ENOENT));
		after = fwide(stderr, 0);
		fflush(stderr);
		_exit(after < 0 ? 0 : after > 0 ? 2 : 1);
	}
	if (waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
	    (WEXITSTATUS(status) > 2 && WEXITSTATUS(status) != 101))
		setup_failed("the child's stream could not be reopened");
	if ((f = fopen(path, "r")) == NULL)
		setup_failed("the child's file cannot be read");
	n = fread(buf, 1, 255, f);
	buf[n] = '\0';
	fclose(f);
	return WEXITSTATUS(status) == 101 ? -1 : WEXITSTATUS(status);
}

/* A child process keeps the orientation, which cannot be undone, away from the other cases. */
static void
orientation_in_a_child(size_t i)
{
	static const char *const signs[] = {"-1", "0", "1"};
	char path[] = "/tmp/vwarnc-orientation-XXXXXX", got[256], want[256], what[96], *whole;
	int fd, after;

	if ((fd = mkstemp(path)) < 0)
		setup_failed("no temporary file");
	close(fd);
	program_invocation_short_name = "prog";
	after = oriented_child(path, orientation_cases[i].mode_before, 1, got);
	if (after >= 0 && !orientation_cases[i].whole_line)
		oriented_child(path, orientation_cases[i].mode_before, 0, want);
	unlink(path);
	if (after < 0) {
		skip(orientation_cases[i].what, "the C library's freopen keeps the orientation "
		    "of the stream's earlier use (each case alone gives a fresh stream)");
		return;
	}
	snprintf(what, sizeof(what), "%s: the orientation afterwards", orientation_cases[i].what);
	check(what, orientation_cases[i].mode_after, signs[after]);
	whole = line("prog", "m", ENOENT);
	snprintf(what, sizeof(what), "%s: what was written", orientation_cases[i].what);
	check(what, orientation_cases[i].whole_line ? whole : want, got);
	free(whole);
}

enum { threads = 16, calls_each = 2000 };

static void *
warner(void *arg)
{
	int t = (int)(size_t)arg, i;

	for (i = 0; i < calls_each; i++)
		warn_through(vwarnc, EPERM, "thread %02d call %05d", t, i);
	return NULL;
}

/*
 * The pieces of a line reach the stream by separate calls; each piece
 * must arrive whole and once, though pieces of other lines may fall
 * between them.  Each piece starts with a byte that no other starts with.
 */
static void
many_threads(size_t unused)
{
	static unsigned char seen[threads][calls_each];
	const char *text = strerror(EPERM);
	size_t text_size = strlen(text), message_size = strlen("thread 00 call 00000");
	size_t at = 0, size, names = 0, separators = 0, texts = 0, messages = 0;
	pthread_t pool[threads];
	char *out, bad[96] = "", piece[32];
	int t, i, whole = 1;

	(void)unused;
	program_invocation_short_name = "prog";
	capture_start();
	for (t = 0; t < threads; t++)
		pthread_create(&pool[t], NULL, warner, (void *)(size_t)t);
	for (t = 0; t < threads; t++)
		pthread_join(pool[t], NULL);
	out = capture_bytes(&size);
	while (at < size && whole) {
		if (strncmp(out + at, "prog: ", 6) == 0) {
			names++, at += 6;
		} else if (strncmp(out + at, ": ", 2) == 0) {
			separators++, at += 2;
		} else if (strncmp(out + at, text, text_size) == 0 && out[at + text_size] == '\n') {
			texts++, at += text_size + 1;
		} else if (size - at >= message_size &&
		    /* sscanf reads a copy: it measures all of its string first */
		    (memcpy(piece, out + at, message_size), piece[message_size] = '\0',
		    sscanf(piece, "thread %2d call %5d", &t, &i) == 2) &&
		    t >= 0 && t < threads && i >= 0 && i < calls_each && !seen[t][i]) {
			seen[t][i] = 1, messages++, at += message_size;
		} else {
			snprintf(bad, sizeof(bad), "a broken or repeated piece at byte %zu", at);
			whole = 0;
		}
	}
	free(out);
	snprintf(bad + strlen(bad), sizeof(bad) - strlen(bad), "%zu %zu %zu %zu",
	    names, separators, texts, messages);
	check("16 threads of 2000 lines: every piece arrives whole and once",
	    "32000 32000 32000 32000", bad);
}

/*
 * A cleanup attribute, not pthread_cleanup_push: it runs only when the
 * unwinder walks the thread's frames, the routine's among them (the
 * program is compiled -fexceptions).  Where a frame cannot be unwound,
 * the C library's fallback ends the thread all the same, with
 * PTHREAD_CANCELED, but this handler does not run.
 */
static void
cleanup(int **ran)
{
	**ran = 1;
}

static void *
blocked_warner(void *ran)
{
	__attribute__((cleanup(cleanup), unused)) int *handler = ran;

	for (;;)
		warn_through(vwarnc, EPERM, "%s", "filling the pipe");
	return NULL;
}

/* A thread cancelled while its warning blocks on a full pipe unwinds through the routine. */
static void
blocked_in_a_write(size_t unused)
{
	void *result = NULL;
	pthread_t thread;
	int p[2], saved, ran = 0;

	(void)unused;
	if (pipe(p) != 0 || (saved = dup(2)) < 0 || dup2(p[1], 2) != 2)
		setup_failed("no pipe on fd 2");
	if (pthread_create(&thread, NULL, blocked_warner, &ran) != 0)
		setup_failed("pthread_create failed");
	usleep(100 * 1000);	/* long enough to fill the pipe and block */
	pthread_cancel(thread);
	pthread_join(thread, &result);
	dup2(saved, 2);
	close(saved);
	close(p[0]);
	close(p[1]);
	clearerr(stderr);
	check("the join gives", "PTHREAD_CANCELED", result == PTHREAD_CANCELED ?
	    "PTHREAD_CANCELED" : "another value");
	check("the cleanup handler on the thread's frame", "ran", ran ? "ran" : "did not run");
}

/*
 *   c_runner --loop bare|routine|warnc
 *
 * A thread that loops on one warning a call, into /dev/null, with a
 * cleanup handler on its frame.  Once its first call has returned, it
 * waits, in no system call, until it has been cancelled; then it goes
 * on, and its next cancellation point acts on the request.  Those
 * points lie inside the output calls only, so with "routine" the
 * handler can only run if the unwinding went through the routine's
 * frame; with "warnc", through warnc's and the routine's.  The request
 * never meets the thread inside a system call: under qemu-user, the signal that would then carry it is not always
 * unwound through.  "bare" is the same loop with a plain fprintf in
 * place of the routine: it shows what the emulator can do without the
 * routine.  Exits 0 when the join gives PTHREAD_CANCELED and the
 * handler ran.  cancel_test.sh runs the three, each with a time limit.
 */
static atomic_bool started, cancelled;
static const char *loop_mode;

static void
warn_once(void)
{
	if (strcmp(loop_mode, "routine") == 0)
		warn_through(vwarnc, EPERM, "%s", "looping");
	else if (strcmp(loop_mode, "warnc") == 0)
		warnc(EPERM, "%s", "looping");
	else
		fprintf(stderr, "%s: %s: %s\n", "prog", "looping", strerror(EPERM));
}

static void *
looping_warner(void *ran)
{
	__attribute__((cleanup(cleanup), unused)) int *handler = ran;

	warn_once();
	atomic_store(&started, 1);
	while (!atomic_load(&cancelled))
		sched_yield();
	for (;;)
		warn_once();
	return NULL;
}

static int
loop_until_cancelled(const char *mode)
{
	FILE *report = fdopen(dup(2), "w");
	int null = open("/dev/null", O_WRONLY), ran = 0;
	struct timespec deadline;
	void *result = NULL;
	pthread_t thread;

	loop_mode = mode;
	/* Reports go to the real fd 2; the warnings go to /dev/null. */
	if (report == NULL || null == -1 || dup2(null, 2) == -1) {
		perror("c_runner: /dev/null");
		return 1;
	}
	if (pthread_create(&thread, NULL, looping_warner, &ran) != 0) {
		fprintf(report, "c_runner: pthread_create failed\n");
		return 1;
	}
	/* Cancel it between calls, never before its first one. */
	while (!atomic_load(&started))
		sched_yield();
	pthread_cancel(thread);
	atomic_store(&cancelled, 1);
	/* A thread that no cancellation point stops loops for ever; the
	 * limit is for that alone, within the test's own. */
	clock_gettime(CLOCK_REALTIME, &deadline);
	deadline.tv_sec += 240;
	if (pthread_timedjoin_np(thread, &result, &deadline) != 0) {
		fprintf(report, "%s: not cancelled in 240 s\n", mode);
		fflush(report);
		_exit(3);
	}
	fprintf(report, "%s: join gave %s; the cleanup handler %s\n", mode,
	    result == PTHREAD_CANCELED ? "PTHREAD_CANCELED" : "another value",
	    ran ? "ran" : "did not run");
	return result == PTHREAD_CANCELED && ran ? 0 : 1;
}

void (*const orientation)(size_t) = orientation_in_a_child;
void (*const threads_lose_and_mangle_nothing)(size_t) = many_threads;
void (*const cancelled_while_blocked)(size_t) = blocked_in_a_write;
int (*const cancel_loop)(const char *) = loop_until_cancelled;
