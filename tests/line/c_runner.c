/* c_runner: the behaviour cases, one program for every C library and ABI. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
/*
 * It needs the C library alone.  Each case is a test of its own, which
 * ctest learns from c_runner --list.  Linked with --wrap for the three
 * output calls, to see every call that the routine makes on a real
 * stream; the calls one by one, against doubles, are in calls.c.
 * Expected texts come from the running C library's strerror.  What a
 * platform may lack, fork, threads, pipes and signals, is in files of
 * their own that the build picks; the cases that need it are listed
 * everywhere, and skip where cannot_run says why.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "capture.h"
#include "line_cases.h"
#include "orientation_cases.h"
#include "runner.h"
#include "stream_faults.h"
#include "warn_through.h"
#include "wrapped_output.h"

/*
 * Where cases cannot run, and why; the first row that holds is taken.
 * Each emulator's row is shown by a bare program, as the reason says.
 */
const struct cannot_run cannot_run[] = {
	{"orientation", "wasi-libc", NULL, "WASI has no fork"},
	{"orientation", "qemu-i386", "orientation", "qemu-i386 hangs the child of a fork "
	    "in a dynamically linked program (a bare fork and waitpid program included)"},
	{"threads", "wasi-libc", NULL, "WASI has no threads"},
	{"threads", "qemu-i386", NULL, "qemu-i386 livelocks on any lock that two threads "
	    "contend for (a bare pthread mutex included)"},
	{"cancel.blocked_in_a_write", "wasi-libc", "cancelled while blocked", "WASI has no threads"},
	{"cancel.loop", "wasi-libc", NULL, "WASI has no threads"},
	{"cancel.blocked_in_a_write", "an emulator", "cancelled while blocked",
	    "cannot cancel a thread blocked in a system call"},
	{"cancel.blocked_in_a_write", "musl", "cancelled while blocked", "only glibc's stdio "
	    "calls are known here to be cancellation points (musl's are not)"},
	{"cancel.loop", "musl", NULL, "musl's stdio calls are no cancellation points, so a "
	    "thread that loops on the routine is never cancelled"},
	{"cancel.loop", "qemu-i386", NULL, "qemu-i386 livelocks on a contended lock: the bare "
	    "loop, without the routine, hangs"},
	{"stream_fault.PipeWithoutReader", "wasi-libc", NULL, "WASI has no pipe"},
	{"stream_fault.FullNonBlockingPipe", "wasi-libc", NULL, "WASI has no pipe"},
	{"stream_fault.InterruptedWrites", "wasi-libc", NULL, "WASI has no pipe, signal or timer"},
	{"stream_fault.every_piece_offered", "musl", "the pieces offered", "stderr cannot be "
	    "pointed at another stream here (the C library's stderr is a constant)"},
	{"stream_fault.every_piece_offered", "wasi-libc", "the pieces offered", "stderr cannot "
	    "be pointed at another stream here (the C library's stderr is a constant)"},
};
const size_t ncannot_run = sizeof(cannot_run) / sizeof(cannot_run[0]);

/* While recording, the output calls on the real stream, and whether each failed. */
static int recording;

void (*after_output)(void);

void
output_called(const char *call, int failed)
{
	if (recording)
		made_call("%s %s", call, failed ? "failed" : "worked");
	if (after_output != NULL)
		after_output();
}

static struct stderr_capture capture;

void
capture_start(void)
{
	if (stderr_capture_start(&capture) != 0)
		setup_failed("fd 2 cannot be captured");
}

char *
capture_bytes(size_t *size)
{
	char *bytes = stderr_capture_bytes(&capture, size);

	stderr_capture_stop(&capture);
	if (bytes == NULL)
		setup_failed("the captured bytes cannot be read");
	return bytes;
}

char *
line(const char *name, const char *message, int code)
{
	char *s = expected_line(name, message, code);

	if (s == NULL)
		setup_failed("out of memory");
	return s;
}

/* vwarnc and those that take an error number, the columns of every build. */
static void
by_vwarnc(int code, const char *fmt)
{
	warn_through(vwarnc, code, fmt, "a.txt", 42);
}

static void
by__vwarnc(int code, const char *fmt)
{
	warn_through(_vwarnc, code, fmt, "a.txt", 42);
}

static void
by_warnc(int code, const char *fmt)
{
	warnc(code, fmt, "a.txt", 42);
}

static void
by__warnc(int code, const char *fmt)
{
	_warnc(code, fmt, "a.txt", 42);
}

static void
by_errc(int eval, int code, const char *fmt)
{
	errc(eval, code, fmt, "a.txt", 42);
}

static void
by__errc(int eval, int code, const char *fmt)
{
	_errc(eval, code, fmt, "a.txt", 42);
}

static void
by_verrc(int eval, int code, const char *fmt)
{
	exit_through(verrc, eval, code, fmt, "a.txt", 42);
}

static void
by__verrc(int eval, int code, const char *fmt)
{
	exit_through(_verrc, eval, code, fmt, "a.txt", 42);
}

static const struct returning_routine code_returning[] = {
	{"vwarnc", by_vwarnc, CODE_TEXT},
	{"_vwarnc", by__vwarnc, CODE_TEXT},
	{"warnc", by_warnc, CODE_TEXT},
	{"_warnc", by__warnc, CODE_TEXT},
};
static const struct exiting_routine code_exiting[] = {
	{"errc", by_errc, CODE_TEXT},
	{"internal errc", by__errc, CODE_TEXT},
	{"verrc", by_verrc, CODE_TEXT},
	{"internal verrc", by__verrc, CODE_TEXT},
};

/* The columns, as added: each table with its size. */
static struct {
	const struct returning_routine *returning;
	size_t nreturning;
	const struct exiting_routine *exiting;
	size_t nexiting;
} columns[4];
static size_t ncolumns;

void
add_routines(const struct returning_routine *returning, size_t nreturning,
    const struct exiting_routine *exiting, size_t nexiting)
{
	if (ncolumns == sizeof(columns) / sizeof(columns[0]))
		setup_failed("too many tables of routines");
	columns[ncolumns].returning = returning;
	columns[ncolumns].nreturning = nreturning;
	columns[ncolumns].exiting = exiting;
	columns[ncolumns].nexiting = nexiting;
	ncolumns++;
}

enum { nlines = sizeof(line_cases) / sizeof(line_cases[0]) };

/* The line that a routine writes for case C, as its TEXT has it. */
static char *
case_line(const struct line_case *c, enum line_text text)
{
	size_t size;
	char *s;

	if (text != NO_TEXT)
		return line(c->progname, c->message, text == CODE_TEXT ? c->code : c->errno_before);
	size = strlen(c->progname) + (c->message != NULL ? strlen(c->message) : 0) + 4;
	if ((s = malloc(size)) == NULL)
		setup_failed("out of memory");
	snprintf(s, size, "%s: %s\n", c->progname, c->message != NULL ? c->message : "");
	return s;
}

/* The line's cases, each through every routine that returns, on a real standard error stream. */
static void
line_through_each_routine(size_t i)
{
	const struct line_case *c = &line_cases[i];
	const struct returning_routine *r;
	char what[160], *want, *got;
	size_t t, by;

	for (t = 0; t < ncolumns; t++) {
		for (by = 0; by < columns[t].nreturning; by++) {
			r = &columns[t].returning[by];
			want = case_line(c, r->text);
			program_invocation_short_name = (char *)c->progname;
			capture_start();
			errno = c->errno_before;
			r->call(c->code, c->fmt);
			got = capture_bytes(NULL);
			snprintf(what, sizeof(what), "%s, through %s", c->what, r->name);
			check(what, want, got);
			free(got);
			free(want);
		}
	}
}

/*
 * The routines that exit: each line case through each, a process a
 * call, its status, line and streams checked by the test's command
 * (exit_check.cmake), which needs no fork.  The process writes on a
 * fully buffered stdout, never flushed: the status to expect, then the
 * line to expect; an atexit handler adds a line of its own.  All of it
 * reaches the pipe only if the routine ends the process with exit.
 */
static const int evals[] = {1, 2, 0, 127, 255};

static void
say_atexit(void)
{
	fputs("atexit ran\n", stdout);
}

static const struct exiting_routine *
exiting_routine(size_t row)
{
	size_t t, at = row / nlines;

	for (t = 0; at >= columns[t].nexiting; t++)
		at -= columns[t].nexiting;
	return &columns[t].exiting[at];
}

static void
line_at_exit(size_t row)
{
	static char buffer[BUFSIZ];
	const struct exiting_routine *r = exiting_routine(row);
	const struct line_case *c = &line_cases[row % nlines];
	int eval = evals[row % (sizeof(evals) / sizeof(evals[0]))];
	char *want;

	if (!case_alone) {
		skip(c->what, "it ends the process: it runs alone, by exit_check.cmake");
		return;
	}
	want = case_line(c, r->text);
	if (setvbuf(stdout, buffer, _IOFBF, sizeof(buffer)) != 0 || atexit(say_atexit) != 0)
		setup_failed("stdout cannot be fully buffered, or no atexit handler");
	printf("exit %d\n%s", eval, want);
	free(want);
	program_invocation_short_name = (char *)c->progname;
	errno = c->errno_before;
	r->call(eval, c->code, c->fmt);
}

/*
 * The expected lines take the C library's own texts; pinned here, where
 * the text is known, so that a wrong code cannot pass as its own
 * expectation.
 */
static void
known_text(size_t unused)
{
	char *got;

	(void)unused;
	program_invocation_short_name = "demo";
	capture_start();
	warn_through(vwarnc, ENOENT, "cannot open %s", "a.txt");
	warn_through(vwarnc, ENOENT, NULL);
	got = capture_bytes(NULL);
	if (strcmp(strerror(ENOENT), "No such file or directory") != 0)
		skip("the known text", "this C library's text of ENOENT is another");
	else
		check("ENOENT's text, with and without a message",
		    "demo: cannot open a.txt: No such file or directory\n"
		    "demo: No such file or directory\n", got);
	free(got);
}

/* Likewise through warnc, the examples of its documents. */
static void
known_text_warnc(size_t unused)
{
	char *got;

	(void)unused;
	program_invocation_short_name = "prog";
	capture_start();
	warnc(EINVAL, "bad %s", "x");
	warnc(EIO, NULL);
	got = capture_bytes(NULL);
	if (strcmp(strerror(EINVAL), "Invalid argument") != 0 ||
	    strcmp(strerror(EIO), "Input/output error") != 0)
		skip("the known texts through warnc", "this C library's texts of EINVAL and EIO are others");
	else
		check("EINVAL's and EIO's texts through warnc, with and without a message",
		    "prog: bad x: Invalid argument\n"
		    "prog: Input/output error\n", got);
	free(got);
}

/* The name is looked up on every call: a program may change it, or its bytes. */
static void
name_looked_up_anew(size_t unused)
{
	static const struct {
		const char *name, *message;
	} lines[] = {{"first", NULL}, {"second", "again"}, {"alpha", NULL}, {"Alpha", NULL}};
	char buf[] = "alpha", want[256] = "", *one, *got;
	size_t i;

	(void)unused;
	capture_start();
	program_invocation_short_name = "first";
	warn_through(vwarnc, EPERM, NULL);
	program_invocation_short_name = "second";
	warn_through(vwarnc, EPERM, "again");
	program_invocation_short_name = buf;
	warn_through(vwarnc, EPERM, NULL);
	buf[0] = 'A';
	warn_through(vwarnc, EPERM, NULL);
	got = capture_bytes(NULL);
	program_invocation_short_name = "prog";
	for (i = 0; i < sizeof(lines) / sizeof(lines[0]); i++) {
		one = line(lines[i].name, lines[i].message, EPERM);
		strncat(want, one, sizeof(want) - strlen(want) - 1);
		free(one);
	}
	check("a name set anew, another, a buffer, the buffer rewritten in place", want, got);
	free(got);
}

/* The ways of failing that every platform has. */
static int
closed_start(void)
{
	return close(2);
}

static int
dev_full_start(void)
{
	int fd = open("/dev/full", O_WRONLY);

	if (fd < 0)
		return -1;
	return fd_move(fd, 2);
}

static void
nothing_to_undo(void)
{
}

static const struct fault_way closed = {closed_start, nothing_to_undo};
static const struct fault_way dev_full = {dev_full_start, nothing_to_undo};

static const struct {
	const char *what;
	const struct fault_way *way;
} fault_cases[] = {
	{"Closed", &closed},
	{"DevFull", &dev_full},
	{"PipeWithoutReader", &widowed_pipe},
	{"FullNonBlockingPipe", &full_pipe},
	{"InterruptedWrites", &interrupted_writes},
};

/* A failing stream stops no step, and the next line is whole. */
static void
stream_fault(size_t i)
{
	const struct fault_way *way = fault_cases[i].way;
	const char *name = fault_cases[i].what;
	char what[160], *want, *got;
	int held;

	program_invocation_short_name = "prog";
	capture_start();
	held = stderr_capture_hold(&capture);
	if (held < 0 || way->start() != 0)
		setup_failed("the fault could not be set up");
	calls_made[0] = '\0';
	recording = 1;
	warn_through(vwarnc, EIO, "lost %s", "message");
	warn_through(vwarnc, EIO, NULL);
	recording = 0;
	way->stop();
	stderr_capture_resume(&capture, held);
	snprintf(what, sizeof(what), "%s: every step is attempted", name);
	check(what, "fprintf failed, vfprintf failed, fwrite failed, fprintf failed, "
	    "fprintf failed, fprintf failed", calls_made);

	warn_through(vwarnc, ENOENT, "kept %d", 7);
	got = capture_bytes(NULL);
	want = line("prog", "kept 7", ENOENT);
	snprintf(what, sizeof(what), "%s: the next line is whole", name);
	check(what, want, got);
	free(want);
	free(got);
}

static void
long_message(size_t unused)
{
	size_t i, size = (size_t)6 << 20;
	char *message = malloc(size + 1), *want, *got;

	(void)unused;
	if (message == NULL)
		setup_failed("out of memory");
	for (i = 0; i < size; i++)
		message[i] = i % 4099 == 0 ? (char)('a' + i % 26) : 'x';
	message[size] = '\0';
	program_invocation_short_name = "prog";
	capture_start();
	warn_through(vwarnc, E2BIG, "%s", message);
	got = capture_bytes(NULL);
	want = line("prog", message, E2BIG);
	/* Not printed whole: the verdict alone. */
	check("a 6 MiB message arrives whole", "whole", strcmp(want, got) == 0 ? "whole" :
	    "cut or changed");
	free(message);
	free(want);
	free(got);
}

/*
 *	c_runner		every case, then a count
 *	c_runner --list		the cases' names
 *	c_runner NAME		one case
 *	c_runner --loop MODE	the cancelled loop, above
 * Exits 1 if a check failed.  A case skipped alone exits 77; among all,
 * a skipped case is named and counted, and the others' verdict stands.
 */
int
main(int argc, char *argv[])
{
	size_t i, nexits = 0;

	if (argc == 3 && strcmp(argv[1], "--loop") == 0 &&
	    (strcmp(argv[2], "bare") == 0 || strcmp(argv[2], "routine") == 0 ||
	    strcmp(argv[2], "warnc") == 0)) {
		if (skipped_here("cancel.loop", "cancellation in a loop"))
			return 77;
		if (cancel_loop == NULL)
			setup_failed("the loop has no body in this build, and no row of "
			    "cannot_run says why");
		return cancel_loop(argv[2]);
	}
	if (argc > 2) {
		fprintf(stderr, "usage: c_runner [--list | NAME | --loop bare|routine|warnc]\n");
		return 2;
	}
	add_routines(code_returning, sizeof(code_returning) / sizeof(code_returning[0]),
	    code_exiting, sizeof(code_exiting) / sizeof(code_exiting[0]));
	add_err_cases();
	for (i = 0; i < nlines; i++)
		add_case("line", line_cases[i].what, line_through_each_routine, i);
	for (i = 0; i < ncolumns; i++)
		nexits += columns[i].nexiting * nlines;
	for (i = 0; i < nexits; i++) {
		char what[160];

		snprintf(what, sizeof(what), "%s %s", exiting_routine(i)->name,
		    line_cases[i % nlines].what);
		add_case("exits", what, line_at_exit, i);
	}
	add_case("line", "known text", known_text, 0);
	add_case("line", "known text through warnc", known_text_warnc, 0);
	add_case("name", "looked up anew", name_looked_up_anew, 0);
	for (i = 0; i < sizeof(orientation_cases) / sizeof(orientation_cases[0]); i++)
		add_case("orientation", orientation_cases[i].what, orientation, i);
	add_calls_cases();
	for (i = 0; i < sizeof(fault_cases) / sizeof(fault_cases[0]); i++)
		add_case("stream_fault", fault_cases[i].what,
		    fault_cases[i].way->start != NULL ? stream_fault : NULL, i);
	add_case("stream_fault", "every piece offered", every_piece_offered, 0);
	add_case("long_message", NULL, long_message, 0);
	add_case("threads", NULL, threads_lose_and_mangle_nothing, 0);
	add_case("cancel", "blocked in a write", cancelled_while_blocked, 0);

	return run_cases(argc, argv);
}
