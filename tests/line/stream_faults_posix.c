/* stream_faults_posix: fd 2 on a pipe that fails, by its reader's absence, its fullness or a signal. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#define _GNU_SOURCE
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

#include "stream_faults.h"

/* What a way set up besides fd 2, to be undone: one at a time. */
static int keep = -1;			/* a pipe's read end, held open */
static struct sigaction old_alarm;
static void (*old_pipe)(int);		/* a write to a pipe without reader raises SIGPIPE */

static int
widowed_pipe_start(void)
{
	int p[2];

	old_pipe = signal(SIGPIPE, SIG_IGN);
	if (pipe(p) != 0)
		return -1;
	close(p[0]);
	if (dup2(p[1], 2) != 2)
		return -1;
	return close(p[1]);
}

static void
widowed_pipe_stop(void)
{
	signal(SIGPIPE, old_pipe);
}

/* A pipe filled to the brim, with fd 2 its write end; left non-blocking. */
static int
full_pipe_start(void)
{
	int p[2];
	char block[4096];

	memset(block, 0, sizeof(block));
	if (pipe(p) != 0)
		return -1;
	fcntl(p[1], F_SETFL, O_NONBLOCK);
	while (write(p[1], block, sizeof(block)) > 0)
		continue;
	while (write(p[1], block, 1) > 0)
		continue;
	if (dup2(p[1], 2) != 2)
		return -1;
	close(p[1]);
	keep = p[0];
	return 0;
}

static void
full_pipe_stop(void)
{
	close(keep);
	keep = -1;
}

static void
on_alarm(int signo)
{
	(void)signo;
}

/* A full blocking pipe, and a timer whose signal breaks every write off. */
static int
interrupted_writes_start(void)
{
	struct sigaction sa;
	struct itimerval every_5ms = {{0, 5000}, {0, 5000}};

	if (full_pipe_start() != 0)
		return -1;
	fcntl(2, F_SETFL, 0);
	memset(&sa, 0, sizeof(sa));
	sa.sa_handler = on_alarm;	/* no SA_RESTART: write returns EINTR */
	sigemptyset(&sa.sa_mask);
	sigaction(SIGALRM, &sa, &old_alarm);
	return setitimer(ITIMER_REAL, &every_5ms, NULL);
}

/*
 * A signal of the timer may still be pending when it stops (valgrind
 * delivers signals late): it is taken here, not by the old disposition.
 */
static void
interrupted_writes_stop(void)
{
	struct itimerval off;
	struct timespec now = {0, 0};
	sigset_t alarm, old_mask;

	memset(&off, 0, sizeof(off));
	sigemptyset(&alarm);
	sigaddset(&alarm, SIGALRM);
	sigprocmask(SIG_BLOCK, &alarm, &old_mask);
	setitimer(ITIMER_REAL, &off, NULL);
	while (sigtimedwait(&alarm, NULL, &now) == SIGALRM)
		continue;
	sigaction(SIGALRM, &old_alarm, NULL);
	sigprocmask(SIG_SETMASK, &old_mask, NULL);
	full_pipe_stop();
}

const struct fault_way widowed_pipe = {widowed_pipe_start, widowed_pipe_stop};
const struct fault_way full_pipe = {full_pipe_start, full_pipe_stop};
const struct fault_way interrupted_writes = {interrupted_writes_start, interrupted_writes_stop};
