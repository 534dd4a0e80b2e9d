/* capture.h: fd 2 on a temporary file, read back; the line expected there. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_COMMON_CAPTURE_H_
#define TESTS_COMMON_CAPTURE_H_

#include <stddef.h>
#include <stdio.h>

#ifdef __cplusplus
extern "C" {
#endif

struct stderr_capture {
	FILE *file;
	int saved;		/* fd 2 as it was */
	char path[512];		/* the file's, where it has a name (WASI's) */
};

/*
 * Moves descriptor FROM onto TO, closing what TO held and then FROM
 * (dup2 and close, or WASI's renumbering); -1 if it cannot.
 */
int	fd_move(int from, int to);

/*
 * Points fd 2 at a fresh temporary file; -1 if it cannot.  On WASI the
 * file lies in the folder that TMPDIR names, which must be preopened.
 */
int	stderr_capture_start(struct stderr_capture *);
/*
 * A descriptor of the file for stderr_capture_resume, before a test
 * points fd 2 elsewhere; -1 if there is none.
 */
int	stderr_capture_hold(struct stderr_capture *);
/* Puts HELD back on fd 2, whatever fd 2 became meanwhile. */
void	stderr_capture_resume(struct stderr_capture *, int held);
/*
 * What fd 2 has received so far, NUL-terminated, in a buffer for the
 * caller to free, its size in *SIZE where SIZE is not null; null if it
 * cannot be read.
 */
char	*stderr_capture_bytes(struct stderr_capture *, size_t *size);
/* Puts fd 2 back. */
void	stderr_capture_stop(struct stderr_capture *);
/* Removes what the capture left, once its file is closed. */
void	stderr_capture_release(struct stderr_capture *);
/*
 * Whether fd 2 has received exactly EXPECTED; prints what it received,
 * and what was expected where that differs.
 */
int	stderr_capture_is(struct stderr_capture *, const char *expected);

/*
 * "NAME: MESSAGE: TEXT\n", or "NAME: TEXT\n" for a null MESSAGE, TEXT
 * being the running C library's strerror(CODE): the texts differ between
 * libraries.  In a buffer for the caller to free; null if out of memory.
 */
char	*expected_line(const char *name, const char *message, int code);
/*
 * Whether fd 2 has received exactly the line of a program started as
 * ARGV0 (its last component the name), for MESSAGE and CODE, as
 * expected_line gives it; prints what differs.
 */
int	stderr_capture_line_is(struct stderr_capture *, const char *argv0,
	    const char *message, int code);

#ifdef __cplusplus
}
#endif

#endif /* !TESTS_COMMON_CAPTURE_H_ */
