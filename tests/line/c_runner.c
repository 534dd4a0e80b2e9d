/* c_runner: the line's cases, stream faults and threads, for any C library. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
/*
 * The GoogleTest suites need a C++ standard library, which a C library
 * such as musl may lack here; this program needs the C library alone.
 * It runs the same tables of cases (common/), each a case of its own
 * that ctest runs as a test, and it is linked with --wrap for the three
 * output calls and strerror, to see every call that the routine makes.
 * Expected texts come from the running C library's strerror.
 */
#define _GNU_SOURCE
#include <ctype.h>
#include <errno.h>
#include <pthread.h>
#include <signal.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "capture.h"
#include "line_cases.h"
#include "stream_faults.h"
#include "warn_through.h"
#include "wrapped_output.h"

static int checks, failures, skips;
static const char *emulator;	/* the qemu-user binary that runs this, or null */

static void
check(const char *what, const char *expected, const char *actual)
{
	checks++;
	if (strcmp(expected, actual) == 0) {
		printf("ok: %s\n", what);
		return;
	}
	failures++;
	printf("FAIL: %s\n  expected: \"%s\"\n  actual:   \"%s\"\n", what, expected, actual);
}

static void
skip(const char *what, const char *reason)
{
	skips++;
	printf("skipped: %s: %s\n", what, reason);
}

/*
 * The calls that the routine made, while recording: the output calls
 * ("fprintf worked"), and, while their arguments are recorded too, each
 * with them, strerror among them ("strerror(2)").
 */
static int recording, with_args;
static char made[512];

/*
 * Bounded: a record that would not fit ends in "...", which no expected
 * list holds, so the case fails rather than the buffer overflowing.
 */
static void
made_add(const char *text)
{
	size_t used = strlen(made), room = sizeof(made) - used;

	if (strlen(text) < room)
		memcpy(made + used, text, strlen(text) + 1);
	else
		memcpy(made + sizeof(made) - 4, "...", 4);
}

static void
made_call(const char *call, const char *args, const char *result)
{
	if (!recording)
		return;
	if (made[0] != '\0')
		made_add(", ");
	made_add(call);
	if (with_args) {
		made_add("(");
		made_add(args);
		made_add(")");
	}
	made_add(result);
}

void
output_called(const char *call, const char *args, int failed)
{
	made_call(call, args, failed ? " failed" : " worked");
}

char	*__real_strerror(int);

char *
__wrap_strerror(int code)
{
	char args[16];

	snprintf(args, sizeof(args), "%d", code);
	if (with_args)
		made_call("strerror", args, "");
	return __real_strerror(code);
}

/* fd 2 on a fresh temporary file, from capture_start to capture_bytes. */
static struct stderr_capture capture;

static void
capture_start(void)
{
	if (stderr_capture_start(&capture) != 0) {
		printf("FAIL: fd 2 cannot be captured\n");
		exit(1);
	}
}

/* What fd 2 received, in a buffer of the caller's to free; restores fd 2. */
static char *
capture_bytes(size_t *size)
{
	char *bytes = stderr_capture_bytes(&capture, size);

	stderr_capture_stop(&capture);
	if (bytes == NULL) {
		printf("FAIL: the captured bytes cannot be read\n");
		exit(1);
	}
	return bytes;
}

static char *
line(const char *name, const char *message, int code)
{
	char *s = expected_line(name, message, code);

	if (s == NULL)
		exit(1);
	return s;
}

/*
 * The calls in their order, with their arguments, through both names:
 * the name first, then the message and its separator, then the text
 * looked up and written.  A null name goes on as the lookup gave it.
 */
static const struct {
	const char *what, *name, *fmt, *expected;
} call_cases[] = {
	{"null format", "prog", NULL,
	    "fprintf(\"%s: \", \"prog\") worked, strerror(2), "
	    "fprintf(\"%s\n\", \"TEXT\") worked"},
	{"message", "prog", "open %s (%d)",
	    "fprintf(\"%s: \", \"prog\") worked, vfprintf(\"open %s (%d)\") worked, "
	    "fwrite(\": \", 1, 2) worked, strerror(2), fprintf(\"%s\n\", \"TEXT\") worked"},
	{"empty message", "prog", "",
	    "fprintf(\"%s: \", \"prog\") worked, vfprintf(\"\") worked, "
	    "fwrite(\": \", 1, 2) worked, strerror(2), fprintf(\"%s\n\", \"TEXT\") worked"},
	{"null name", NULL, "open %s (%d)",
	    "fprintf(\"%s: \", null) worked, vfprintf(\"open %s (%d)\") worked, "
	    "fwrite(\": \", 1, 2) worked, strerror(2), fprintf(\"%s\n\", \"TEXT\") worked"},
};

static void
calls_in_order(size_t i)
{
	const char *text = strerror(ENOENT);
	char what[160], want[512];
	const char *at;
	int by;

	for (by = 0; by < 2; by++) {
		/* TEXT stands for the C library's text of ENOENT. */
		at = strstr(call_cases[i].expected, "TEXT");
		snprintf(want, sizeof(want), "%.*s%s%s", (int)(at - call_cases[i].expected),
		    call_cases[i].expected, text, at + 4);
		program_invocation_short_name = (char *)call_cases[i].name;
		capture_start();
		made[0] = '\0';
		recording = with_args = 1;
		warn_through(by ? _vwarnc : vwarnc, ENOENT, call_cases[i].fmt, "a.txt", 42);
		recording = with_args = 0;
		free(capture_bytes(NULL));
		program_invocation_short_name = "prog";
		snprintf(what, sizeof(what), "calls in order, %s, through %s", call_cases[i].what,
		    by ? "_vwarnc" : "vwarnc");
		check(what, want, made);
	}
}

static void
line_through_both_names(size_t i)
{
	const struct line_case *c = &line_cases[i];
	char what[160], *want = line(c->progname, c->message, c->code), *got;
	int by;

	for (by = 0; by < 2; by++) {
		program_invocation_short_name = (char *)c->progname;
		capture_start();
		errno = c->errno_before;
		warn_through(by ? _vwarnc : vwarnc, c->code, c->fmt, "a.txt", 42);
		got = capture_bytes(NULL);
		snprintf(what, sizeof(what), "line, %s, through %s", c->what,
		    by ? "_vwarnc" : "vwarnc");
		check(what, want, got);
		free(got);
	}
	free(want);
}

/* The next int of a list after ROUTINE had it: "1", "2" or another. */
static void
next_after(warn_routine *routine, char next[16], const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	routine(EPERM, fmt, ap);
	snprintf(next, 16, "%d", va_arg(ap, int));
	va_end(ap);
}

static FILE *devnull;

static void
c_library_vfprintf(int code, const char *fmt, va_list ap)
{
	(void)code;
	vfprintf(devnull, fmt, ap);
}

/*
 * Where the caller's list stands after the call is where the C library's
 * own vfprintf leaves it: after the message where the list is an array
 * that vfprintf works on, where it was where vfprintf works on a copy or
 * the list travels by value.  The routine adds no va_copy, va_end or
 * reading of its own.  The manual calls the caller's list indeterminate
 * after the call, and users may only va_end it: reading it here is a
 * deliberate probe of the ABI, against the C library's own vfprintf.
 */
static void
va_list_left_as_vfprintf_leaves_it(size_t unused)
{
	char by_routine[16], by_vfprintf[16];

	(void)unused;
	devnull = fopen("/dev/null", "w");
	program_invocation_short_name = "prog";
	capture_start();
	next_after(vwarnc, by_routine, "%d", 1, 2);
	free(capture_bytes(NULL));
	next_after(c_library_vfprintf, by_vfprintf, "%d", 1, 2);
	fclose(devnull);
	printf("the next argument after the message: %s after vwarnc, %s after vfprintf\n",
	    by_routine, by_vfprintf);
	check("the caller's va_list stands where the C library's vfprintf leaves it",
	    by_vfprintf, by_routine);
}

static void
stream_fault(size_t i)
{
	const struct fault_case *c = &fault_cases[i];
	void (*old_pipe)(int) = signal(SIGPIPE, SIG_IGN);
	struct fault fault;
	char what[160], *want, *got;
	int saved;

	memset(&fault, 0, sizeof(fault));
	program_invocation_short_name = "prog";
	capture_start();
	saved = dup(2);
	if (c->start(&fault) != 0) {
		printf("FAIL: %s: the fault could not be set up\n", c->what);
		exit(1);
	}
	made[0] = '\0';
	recording = 1;
	warn_through(vwarnc, EIO, "lost %s", "message");
	warn_through(vwarnc, EIO, NULL);
	recording = 0;
	c->stop(&fault);
	dup2(saved, 2);
	close(saved);
	clearerr(stderr);
	snprintf(what, sizeof(what), "stream fault %s: every step is attempted", c->what);
	check(what, "fprintf failed, vfprintf failed, fwrite failed, fprintf failed, "
	    "fprintf failed, fprintf failed", made);

	warn_through(vwarnc, ENOENT, "kept %d", 7);
	got = capture_bytes(NULL);
	want = line("prog", "kept 7", ENOENT);
	snprintf(what, sizeof(what), "stream fault %s: the next line is whole", c->what);
	check(what, want, got);
	free(want);
	free(got);
	signal(SIGPIPE, old_pipe);
}

static void
long_message(size_t unused)
{
	size_t i, size = (size_t)6 << 20;
	char *message = malloc(size + 1), *want, *got;

	(void)unused;
	if (message == NULL)
		exit(1);
	for (i = 0; i < size; i++)
		message[i] = i % 4099 == 0 ? (char)('a' + i % 26) : 'x';
	message[size] = '\0';
	program_invocation_short_name = "prog";
	capture_start();
	warn_through(vwarnc, E2BIG, "%s", message);
	got = capture_bytes(NULL);
	want = line("prog", message, E2BIG);
	checks++;
	if (strcmp(want, got) == 0) {
		printf("ok: a 6 MiB message arrives whole\n");
	} else {
		failures++;
		printf("FAIL: a 6 MiB message arrives whole: the line was cut or changed\n");
	}
	free(message);
	free(want);
	free(got);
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

/* Each case: a row of a table, or a case of its own; named GROUP.ROW. */
struct runner_case {
	char name[96];
	void (*run)(size_t);
	size_t row;
};

static struct runner_case cases[64];
static size_t ncases;

/* GROUP, then ".", then WHAT with each run of other than letters and digits as "_". */
static void
add_case(const char *group, const char *what, void (*run)(size_t), size_t row)
{
	struct runner_case *c = &cases[ncases++];
	size_t at = (size_t)snprintf(c->name, sizeof(c->name), "%s", group);
	int gap = 1;

	for (; what != NULL && *what != '\0' && at + 2 < sizeof(c->name); what++) {
		if (!isalnum((unsigned char)*what)) {
			gap = 1;
			continue;
		}
		if (gap) {
			c->name[at] = at == strlen(group) ? '.' : '_';
			at++;
		}
		c->name[at++] = *what;
		gap = 0;
	}
	c->name[at] = '\0';
	c->run = run;
	c->row = row;
}

/*
 *	c_runner		every case, then a count
 *	c_runner --list		the cases' names
 *	c_runner NAME		one case
 * Exits 1 if a check failed, 77 if one was skipped and none failed.
 */
int
main(int argc, char *argv[])
{
	size_t i;
	int ran = 0;

	emulator = getenv("VWARNC_EMULATOR");
	for (i = 0; i < sizeof(line_cases) / sizeof(line_cases[0]); i++)
		add_case("line", line_cases[i].what, line_through_both_names, i);
	for (i = 0; i < sizeof(call_cases) / sizeof(call_cases[0]); i++)
		add_case("calls", call_cases[i].what, calls_in_order, i);
	add_case("va_list", NULL, va_list_left_as_vfprintf_leaves_it, 0);
	for (i = 0; i < sizeof(fault_cases) / sizeof(fault_cases[0]); i++)
		add_case("stream_fault", fault_cases[i].what, stream_fault, i);
	add_case("long_message", NULL, long_message, 0);
	add_case("threads", NULL, threads_lose_and_mangle_nothing, 0);

	if (argc > 2) {
		fprintf(stderr, "usage: c_runner [--list | NAME]\n");
		return 2;
	}
	for (i = 0; i < ncases; i++) {
		if (argc == 2 && strcmp(argv[1], "--list") == 0) {
			printf("%s\n", cases[i].name);
		} else if (argc == 1 || strcmp(argv[1], cases[i].name) == 0) {
			cases[i].run(cases[i].row);
			ran++;
		}
	}
	if (argc == 2 && strcmp(argv[1], "--list") == 0)
		return 0;
	if (ran == 0) {
		fprintf(stderr, "c_runner: no case %s (--list names them)\n", argv[1]);
		return 2;
	}
	printf("%d passed, %d failed, %d skipped\n", checks - failures, failures, skips);
	return failures != 0 ? 1 : skips != 0 ? 77 : 0;
}
