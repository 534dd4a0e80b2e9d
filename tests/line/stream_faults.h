/* stream_faults.h: ways of making fd 2 fail that a platform may lack. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_LINE_STREAM_FAULTS_H_
#define TESTS_LINE_STREAM_FAULTS_H_

/*
 * A way of failing: START leaves fd 2 failing (0 if it could), STOP
 * undoes the rest.  Both are null where the platform lacks what the way
 * needs, pipes, signals and timers (the build picks stream_faults_posix.c
 * or stream_faults_wasi.c).
 */
struct fault_way {
	int (*start)(void);
	void (*stop)(void);
};

/* A pipe whose reader is gone; full and non-blocking; full, and every write broken off by a signal. */
extern const struct fault_way widowed_pipe, full_pipe, interrupted_writes;

#endif /* !TESTS_LINE_STREAM_FAULTS_H_ */
