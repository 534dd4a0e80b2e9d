/* calls: the platform calls of the shipped object, one by one, against doubles. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
/*
 * Two copies of the module's object are linked here, each with its
 * platform calls renamed to the doubles below and its own two names
 * given a prefix: the host's object, whose stream is the variable
 * stderr, and the object built against the target library's headers,
 * whose stream is element 2 of that library's stream table.  Both are
 * the very code that ships; the doubles see every call and argument.
 */
#define _GNU_SOURCE
#include <errno.h>
#include <stdarg.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include "runner.h"
#include "streams.h"
#include "warn_through.h"

void	calls_vwarnc(int, const char *, va_list);
void	calls__vwarnc(int, const char *, va_list);
void	target_vwarnc(int, const char *, va_list);
void	target__vwarnc(int, const char *, va_list);

_Alignas(65536) unsigned char __sF[65536];
FILE	*double_stderr;

/* What the doubles are handed is named by what it is known to be. */
static const char name_given[] = "prog";
static const char text_given[] = "text for the code";
static const char *name_returned = name_given;
static const char *fmt_given;
static FILE *stream_given;
static unsigned char ap_given[64];
static int outputs_fail, errno_set_by_last_output;

static const char *
stream_name(FILE *stream)
{
	return stream == stream_given ? "stderr" : "another stream";
}

static const char *
pointer_name(const void *p)
{
	if (p == NULL)
		return "null";
	if (p == name_given)
		return "name";
	if (p == text_given)
		return "text";
	if (p == fmt_given)
		return "fmt";
	return "a copy";
}

/* S's first N bytes in double quotes, a newline as \n. */
static const char *
quoted(char q[128], const char *s, size_t n)
{
	size_t at = 0, i;

	q[at++] = '"';
	for (i = 0; i < n && at + 4 < 128; i++) {
		if (s[i] == '\n') {
			q[at++] = '\\';
			q[at++] = 'n';
		} else {
			q[at++] = s[i];
		}
	}
	q[at++] = '"';
	q[at] = '\0';
	return q;
}

/*
 * The bytes of a va_list as a callee receives it: where va_list is an
 * array, a pointer to the caller's own list; elsewhere its value.
 */
static int
ap_is_given(va_list ap)
{
	__typeof__(ap) *received = &ap;

	return sizeof(*received) <= sizeof(ap_given) &&
	    memcmp(received, ap_given, sizeof(*received)) == 0;
}

/* What the wrapper hands the routine, for the doubles to name. */
static void
record_handed(int code, const char *fmt, va_list ap)
{
	__typeof__(ap) *received = &ap;

	(void)code;
	fmt_given = fmt;
	memcpy(ap_given, received, sizeof(*received) <= sizeof(ap_given) ? sizeof(*received) : 0);
}

const char *
double_getprogname(void)
{
	made_call("getprogname()");
	return name_returned;
}

/* The routine's own calls take one string after the format. */
int
double_fprintf(FILE *stream, const char *fmt, ...)
{
	va_list ap;
	const char *arg;
	char q[128];

	va_start(ap, fmt);
	arg = va_arg(ap, const char *);
	va_end(ap);
	made_call("fprintf(%s, %s, %s)", stream_name(stream), quoted(q, fmt, strlen(fmt)),
	    pointer_name(arg));
	if (strcmp(fmt, "%s\n") == 0 && errno_set_by_last_output != 0)
		errno = errno_set_by_last_output;
	return outputs_fail ? -1 : 1;
}

int
double_vfprintf(FILE *stream, const char *fmt, va_list ap)
{
	const char *ap_name = ap_is_given(ap) ? "ap" : "a copy of ap";
	char out[64], q[128];

	vsnprintf(out, sizeof(out), fmt, ap);
	made_call("vfprintf(%s, %s, %s) -> %s", stream_name(stream), pointer_name(fmt), ap_name,
	    quoted(q, out, strlen(out)));
	return outputs_fail ? -1 : 1;
}

size_t
double_fwrite(const void *buf, size_t size, size_t count, FILE *stream)
{
	char q[128];

	made_call("fwrite(%s, %zu, %zu, %s)", quoted(q, buf, size * count), size, count,
	    stream_name(stream));
	return outputs_fail ? 0 : count;
}

char *
double_strerror(int code)
{
	made_call("strerror(%d)", code);
	return (char *)text_given;
}

static const struct object {
	const char *group;
	warn_routine *public_name, *internal_name;
	FILE *(*stream)(void);
} objects[] = {
	{"calls", calls_vwarnc, calls__vwarnc, host_stream},
	{"target_calls", target_vwarnc, target__vwarnc, target_stream},
};

/* Ready for a call of OBJECT's routine. */
static void
calls_start(const struct object *object)
{
	stream_given = object->stream();
	warn_observer = record_handed;
	calls_made[0] = '\0';
}

/*
 * The calls in their order and with their arguments, given the
 * arguments "a.txt", 42.  The name goes on untested, as the lookup gave it.
 */
static const struct {
	const char *what, *fmt;
	int null_name;
	const char *expected;
} order_cases[] = {
	{"null format", NULL, 0,
	    "getprogname(), fprintf(stderr, \"%s: \", name), strerror(ENOENT), "
	    "fprintf(stderr, \"%s\\n\", text)"},
	{"message", "open %s (%d)", 0,
	    "getprogname(), fprintf(stderr, \"%s: \", name), "
	    "vfprintf(stderr, fmt, ap) -> \"open a.txt (42)\", fwrite(\": \", 1, 2, stderr), "
	    "strerror(ENOENT), fprintf(stderr, \"%s\\n\", text)"},
	{"empty message", "", 0,
	    "getprogname(), fprintf(stderr, \"%s: \", name), "
	    "vfprintf(stderr, fmt, ap) -> \"\", fwrite(\": \", 1, 2, stderr), "
	    "strerror(ENOENT), fprintf(stderr, \"%s\\n\", text)"},
	{"null name", "open %s (%d)", 1,
	    "getprogname(), fprintf(stderr, \"%s: \", null), "
	    "vfprintf(stderr, fmt, ap) -> \"open a.txt (42)\", fwrite(\": \", 1, 2, stderr), "
	    "strerror(ENOENT), fprintf(stderr, \"%s\\n\", text)"},
};

/* The calls expected, ENOENT as this C library numbers it (2 on Linux, 44 on WASI). */
static const char *
with_enoent(char out[512], const char *expected)
{
	static const char name[] = "strerror(ENOENT)";
	const char *at = strstr(expected, name);

	snprintf(out, 512, "%.*sstrerror(%d)%s", (int)(at - expected), expected, ENOENT,
	    at + strlen(name));
	return out;
}

/* Through both names, with outputs that work and that fail: a failure stops no later step. */
static void
in_order(const struct object *object, size_t row)
{
	char what[160], want[512];
	int by, fail;

	for (by = 0; by < 2; by++) {
		for (fail = 0; fail < 2; fail++) {
			calls_start(object);
			outputs_fail = fail;
			name_returned = order_cases[row].null_name ? NULL : name_given;
			warn_through(by ? object->internal_name : object->public_name, ENOENT,
			    order_cases[row].fmt, "a.txt", 42);
			name_returned = name_given;
			outputs_fail = 0;
			snprintf(what, sizeof(what), "%s, through %s, outputs %s", order_cases[row].what,
			    by ? "_vwarnc" : "vwarnc", fail ? "failing" : "working");
			check(what, with_enoent(want, order_cases[row].expected), calls_made);
		}
	}
}

/* The code is handed on as it came, whatever errno holds. */
static void
code_unchanged(const struct object *object, size_t unused)
{
	static const int codes[] = {0, -1, EPERM, 99999, INT32_MIN, INT32_MAX};
	char what[64], want[256];
	size_t i;

	(void)unused;
	for (i = 0; i < sizeof(codes) / sizeof(codes[0]); i++) {
		calls_start(object);
		errno = codes[i] == EPERM ? ENOENT : EPERM;
		warn_through(object->public_name, codes[i], NULL);
		snprintf(what, sizeof(what), "code %d", codes[i]);
		snprintf(want, sizeof(want), "getprogname(), fprintf(stderr, \"%%s: \", name), "
		    "strerror(%d), fprintf(stderr, \"%%s\\n\", text)", codes[i]);
		check(what, want, calls_made);
	}
}

/* errno is neither set by the routine nor restored after its output calls. */
static void
errno_left_alone(const struct object *object, size_t unused)
{
	char want[16], got[16];

	(void)unused;
	calls_start(object);
	errno = EDOM;
	warn_through(object->public_name, ENOENT, "m");
	snprintf(want, sizeof(want), "%d", EDOM);
	snprintf(got, sizeof(got), "%d", errno);
	check("errno as the caller left it, outputs setting none", want, got);

	calls_start(object);
	errno_set_by_last_output = ERANGE;
	errno = EDOM;
	warn_through(object->public_name, ENOENT, "m");
	errno_set_by_last_output = 0;
	snprintf(want, sizeof(want), "%d", ERANGE);
	snprintf(got, sizeof(got), "%d", errno);
	check("errno as the last output call left it", want, got);
}

/* The next int of the list after ROUTINE, or the C library's vsnprintf, had it. */
static int
next_after(warn_routine *routine, const char *fmt, ...)
{
	va_list ap;
	char out[16];
	int next;

	va_start(ap, fmt);
	if (routine != NULL)
		routine(EPERM, fmt, ap);
	else
		vsnprintf(out, sizeof(out), fmt, ap);
	next = va_arg(ap, int);
	va_end(ap);
	return next;
}

/*
 * Where the caller's list stands after the call is where the C library's
 * vsnprintf, which the double hands it to, leaves it: the routine adds
 * no va_copy, va_end or reading of its own.  The manual calls the
 * caller's list indeterminate after the call, and users may only va_end
 * it: reading it here is a deliberate probe of the ABI.
 */
static void
argument_list(const struct object *object, size_t unused)
{
	char want[16], got[16];

	(void)unused;
	calls_start(object);
	warn_observer = NULL;
	snprintf(want, sizeof(want), "%d", next_after(NULL, "%d", 1, 2));
	snprintf(got, sizeof(got), "%d", next_after(object->public_name, "%d", 1, 2));
	check("after a message of one conversion, as after vsnprintf", want, got);
	snprintf(got, sizeof(got), "%d", next_after(object->public_name, "none", 1, 2));
	check("after a message without conversions, untouched", "1", got);
	snprintf(got, sizeof(got), "%d", next_after(object->public_name, NULL, 1, 2));
	check("after a null format, untouched", "1", got);
}

enum { order_rows = sizeof(order_cases) / sizeof(order_cases[0]) };

/* Each case: a check of one object, with its row. */
static struct {
	const struct object *object;
	void (*check)(const struct object *, size_t);
	size_t row;
} calls_cases[2 * (order_rows + 3)];
static size_t ncalls;

static void
run(size_t i)
{
	calls_cases[i].check(calls_cases[i].object, calls_cases[i].row);
	warn_observer = NULL;
}

static void
add(const struct object *object, const char *what,
    void (*check)(const struct object *, size_t), size_t row)
{
	calls_cases[ncalls].object = object;
	calls_cases[ncalls].check = check;
	calls_cases[ncalls].row = row;
	add_case(object->group, what, run, ncalls++);
}

void
add_calls_cases(void)
{
	size_t o, i;

	for (o = 0; o < sizeof(objects) / sizeof(objects[0]); o++) {
		for (i = 0; i < order_rows; i++)
			add(&objects[o], order_cases[i].what, in_order, i);
		add(&objects[o], "code unchanged", code_unchanged, 0);
		add(&objects[o], "errno left alone", errno_left_alone, 0);
		add(&objects[o], "argument list", argument_list, 0);
	}
}
