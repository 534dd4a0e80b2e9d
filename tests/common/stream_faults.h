/* stream_faults.h: ways of making fd 2 fail, a table for the runner. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_COMMON_STREAM_FAULTS_H_
#define TESTS_COMMON_STREAM_FAULTS_H_

#include <fcntl.h>
#include <string.h>
#include <unistd.h>
#if !defined(__wasi__)
#include <signal.h>
#include <sys/time.h>
#include <time.h>
#endif

#include "capture.h"

/* What a fault set up besides fd 2, to be undone. */
struct fault {
	int keep;			/* a pipe's read end, held open */
#if !defined(__wasi__)
	struct sigaction old_alarm;
#endif
};

/*
 * A way of failing: START leaves fd 2 failing (0 if it could), STOP
 * undoes the rest.  Where the platform lacks what a way needs, START is
 * null and LACKING says what.
 */
struct fault_case {
	const char *what;
	int (*start)(struct fault *);
	void (*stop)(struct fault *);
	const char *lacking;
};

static void
fault_nothing(struct fault *f)
{
	(void)f;
}

static int
fault_close_fd2(struct fault *f)
{
	(void)f;
	return close(2);
}

static int
fault_dev_full(struct fault *f)
{
	int fd = open("/dev/full", O_WRONLY);

	(void)f;
	if (fd < 0)
		return -1;
	return fd_move(fd, 2);
}

#if !defined(__wasi__)
static int
fault_widowed_pipe(struct fault *f)
{
	int p[2];

	(void)f;
	if (pipe(p) != 0)
		return -1;
	close(p[0]);
	if (dup2(p[1], 2) != 2)
		return -1;
	return close(p[1]);
}

/* A pipe filled to the brim, with fd 2 its write end; left non-blocking. */
static int
fault_full_pipe(struct fault *f)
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
	f->keep = p[0];
	return 0;
}

static void
fault_on_alarm(int signo)
{
	(void)signo;
}

/* A full blocking pipe, and a timer whose signal breaks every write off. */
static int
fault_full_pipe_interrupted(struct fault *f)
{
	struct sigaction sa;
	struct itimerval every_5ms = {{0, 5000}, {0, 5000}};

	if (fault_full_pipe(f) != 0)
		return -1;
	fcntl(2, F_SETFL, 0);
	memset(&sa, 0, sizeof(sa));
	sa.sa_handler = fault_on_alarm;	/* no SA_RESTART: write returns EINTR */
	sigemptyset(&sa.sa_mask);
	sigaction(SIGALRM, &sa, &f->old_alarm);
	return setitimer(ITIMER_REAL, &every_5ms, NULL);
}

static void
fault_close_pipe(struct fault *f)
{
	close(f->keep);
}

/*
 * A signal of the timer may still be pending when it stops (valgrind
 * delivers signals late): it is taken here, not by the old disposition.
 */
static void
fault_stop_timer(struct fault *f)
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
	sigaction(SIGALRM, &f->old_alarm, NULL);
	sigprocmask(SIG_SETMASK, &old_mask, NULL);
	fault_close_pipe(f);
}

#endif

static const struct fault_case fault_cases[] = {
	{"Closed", fault_close_fd2, fault_nothing, NULL},
	{"DevFull", fault_dev_full, fault_nothing, NULL},
#if defined(__wasi__)
	{"PipeWithoutReader", NULL, NULL, "WASI has no pipe"},
	{"FullNonBlockingPipe", NULL, NULL, "WASI has no pipe"},
	{"InterruptedWrites", NULL, NULL, "WASI has no pipe, signal or timer"},
#else
	{"PipeWithoutReader", fault_widowed_pipe, fault_nothing, NULL},
	{"FullNonBlockingPipe", fault_full_pipe, fault_close_pipe, NULL},
	{"InterruptedWrites", fault_full_pipe_interrupted, fault_stop_timer, NULL},
#endif
};

#endif /* !TESTS_COMMON_STREAM_FAULTS_H_ */
