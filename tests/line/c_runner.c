/* c_runner: the behaviour cases, one program for every C library and ABI. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
/*
 * It needs the C library alone.  Each case is a test of its own, which
 * ctest learns from c_runner --list.  Linked with --wrap for the three
 * output calls, to see every call that the routine makes on a real
 * stream; the calls one by one, against doubles, are in calls.c.
 * Expected texts come from the running C library's strerror.  What
 * WASI (preview 1) lacks, threads, processes, pipes and signals, is
 * compiled out of its build, and the cases that need it skip there.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <fcntl.h>
#include <stdarg.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include <unistd.h>
#include <wchar.h>
#if !defined(__wasi__)
#include <pthread.h>
#include <sched.h>
#include <signal.h>
#include <sys/wait.h>
#endif

#include "capture.h"
#include "line_cases.h"
#include "runner.h"
#include "stream_faults.h"
#include "warn_through.h"
#include "wrapped_output.h"

#if defined(__wasi__)
static const char no_threads[] = "WASI has no threads", no_fork[] = "WASI has no fork";
#endif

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

/* fd 2 on a fresh temporary file, from capture_start to capture_bytes. */
static struct stderr_capture capture;

static void
capture_start(void)
{
	if (stderr_capture_start(&capture) != 0)
		setup_failed("fd 2 cannot be captured");
}

/* What fd 2 received, in a buffer of the caller's to free; restores fd 2. */
static char *
capture_bytes(size_t *size)
{
	char *bytes = stderr_capture_bytes(&capture, size);

	stderr_capture_stop(&capture);
	if (bytes == NULL)
		setup_failed("the captured bytes cannot be read");
	return bytes;
}

static char *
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

/*
 * The stream functions that it calls are byte-oriented: they give a
 * stream without orientation a byte orientation.  What they write on a
 * wide-oriented one is the C library's (glibc writes nothing; musl
 * writes the bytes): there, the routine writes what the C library's own
 * fprintf writes.  A child process keeps the orientation, which cannot
 * be undone, away from the other cases.
 */
static const struct {
	const char *what;
	int mode_before;	/* for fwide; 0 leaves the stream unoriented */
	const char *mode_after;	/* the sign of fwide(stderr, 0) afterwards */
	int whole_line;		/* else what the C library's fprintf writes */
} orientation_cases[] = {
	{"unoriented", 0, "-1", 1},
	{"byte oriented", -1, "-1", 1},
	{"wide oriented", 1, "1", 0},
};

/*
 * In a child, fd 2's stream reopened on PATH and oriented as MODE asks,
 * one line by the routine or by fprintf; the sign of the orientation
 * afterwards, or -1 if the child could not orient the stream, and the
 * bytes written in BUF.
 */
#if !defined(__wasi__)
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
#endif

static void
orientation(size_t i)
{
#if defined(__wasi__)
	skip(orientation_cases[i].what, no_fork);
#else
	static const char *const signs[] = {"-1", "0", "1"};
	char path[] = "/tmp/vwarnc-orientation-XXXXXX", got[256], want[256], what[96], *whole;
	int fd, after;

	if (emulator != NULL && strcmp(emulator, "qemu-i386") == 0) {
		skip("orientation", "qemu-i386 hangs the child of a fork in a dynamically "
		    "linked program (a bare fork and waitpid program included)");
		return;
	}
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
#endif
}

/* A failing stream stops no step, and the next line is whole. */
static void
stream_fault(size_t i)
{
	const struct fault_case *c = &fault_cases[i];
	struct fault fault;
	char what[160], *want, *got;
	int held;

	if (c->start == NULL) {
		skip(c->what, c->lacking);
		return;
	}
#if !defined(__wasi__)
	void (*old_pipe)(int) = signal(SIGPIPE, SIG_IGN);
#endif
	memset(&fault, 0, sizeof(fault));
	program_invocation_short_name = "prog";
	capture_start();
	held = stderr_capture_hold(&capture);
	if (held < 0 || c->start(&fault) != 0)
		setup_failed("the fault could not be set up");
	calls_made[0] = '\0';
	recording = 1;
	warn_through(vwarnc, EIO, "lost %s", "message");
	warn_through(vwarnc, EIO, NULL);
	recording = 0;
	c->stop(&fault);
	stderr_capture_resume(&capture, held);
	snprintf(what, sizeof(what), "%s: every step is attempted", c->what);
	check(what, "fprintf failed, vfprintf failed, fwrite failed, fprintf failed, "
	    "fprintf failed, fprintf failed", calls_made);

	warn_through(vwarnc, ENOENT, "kept %d", 7);
	got = capture_bytes(NULL);
	want = line("prog", "kept 7", ENOENT);
	snprintf(what, sizeof(what), "%s: the next line is whole", c->what);
	check(what, want, got);
	free(want);
	free(got);
#if !defined(__wasi__)
	signal(SIGPIPE, old_pipe);
#endif
}

#if defined(__GLIBC__)
/* What a stream whose every write fails was offered, piece after piece. */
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
#endif

/* An unbuffered stream whose writes fail is still offered each piece, in order. */
static void
every_piece_offered(size_t unused)
{
	(void)unused;
#if defined(__GLIBC__)
	cookie_io_functions_t io = {NULL, failing_write, NULL, NULL};
	FILE *failing = fopencookie(NULL, "w", io), *real = stderr;
	char want[256];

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
#else
	skip("the pieces offered", "stderr cannot be pointed at another stream here "
	    "(the C library's stderr is a constant)");
#endif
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

#if defined(__wasi__)
static void
threads_lose_and_mangle_nothing(size_t unused)
{
	(void)unused;
	skip("threads", no_threads);
}

static void
cancelled_while_blocked(size_t unused)
{
	(void)unused;
	skip("cancelled while blocked", no_threads);
}
#else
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
threads_lose_and_mangle_nothing(size_t unused)
{
	static unsigned char seen[threads][calls_each];
	const char *text = strerror(EPERM);
	size_t text_size = strlen(text), message_size = strlen("thread 00 call 00000");
	size_t at = 0, size, names = 0, separators = 0, texts = 0, messages = 0;
	pthread_t pool[threads];
	char *out, bad[96] = "", piece[32];
	int t, i, whole = 1;

	(void)unused;
	if (emulator != NULL && strcmp(emulator, "qemu-i386") == 0) {
		skip("threads", "qemu-i386 livelocks on any lock that two threads contend "
		    "for (a bare pthread mutex included)");
		return;
	}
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
cancelled_while_blocked(size_t unused)
{
	void *result = NULL;
	pthread_t thread;
	int p[2], saved, ran = 0;
	char reason[128];

	(void)unused;
	if (emulator != NULL) {
		snprintf(reason, sizeof(reason), "%s cannot cancel a thread blocked in a system call",
		    emulator);
		skip("cancelled while blocked", reason);
		return;
	}
#if defined(__GLIBC__)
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
#else
	(void)blocked_warner, (void)thread, (void)p, (void)saved, (void)ran, (void)result;
	skip("cancelled while blocked", "only glibc's stdio calls are known here to be "
	    "cancellation points (musl's are not)");
#endif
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
 * frame; with "warnc", through warnc's and the routine's.  The request never meets the thread inside a system call:
 * under qemu-user, the signal that would then carry it is not always
 * unwound through.  "bare" is the same loop with a plain fprintf in
 * place of the routine: it shows what the emulator can do without the
 * routine.  Exits 0 when the join gives PTHREAD_CANCELED and the
 * handler ran.  cancel_test.sh runs both, each with a time limit.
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
cancel_loop(const char *mode)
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
#endif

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

#if !defined(__wasi__)
	if (argc == 3 && strcmp(argv[1], "--loop") == 0 &&
	    (strcmp(argv[2], "bare") == 0 || strcmp(argv[2], "routine") == 0 ||
	    strcmp(argv[2], "warnc") == 0))
		return cancel_loop(argv[2]);
#endif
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
		add_case("stream_fault", fault_cases[i].what, stream_fault, i);
	add_case("stream_fault", "every piece offered", every_piece_offered, 0);
	add_case("long_message", NULL, long_message, 0);
	add_case("threads", NULL, threads_lose_and_mangle_nothing, 0);
	add_case("cancel", "blocked in a write", cancelled_while_blocked, 0);

	return run_cases(argc, argv);
}
