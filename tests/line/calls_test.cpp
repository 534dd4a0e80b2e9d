/* calls_test: the platform calls of the shipped object, one by one. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>

#include <string>
#include <tuple>
#include <type_traits>
#include <vector>

#include <gtest/gtest.h>

#include "warn_through.h"

#if defined(VWARNC_TARGET_STREAMS)
// The object built against the target library's headers names the
// element of index 2 of that library's stream table.  The table is
// defined here alone on whole pages (64 KiB: the largest page of the
// targets), to be made inaccessible.  The record's size comes from the
// same headers.
extern "C" {
alignas(65536) unsigned char __sF[65536];
extern const size_t vwarnc_target_file_size;
}
#endif

namespace {

// What the doubles saw, rendered so that a whole call sequence compares
// as one table: pointers are named by what they are known to be.
std::vector<std::string> calls;
const char name_given[] = "prog";
const char *name_returned = name_given;	// what the name lookup gives
const char text_given[] = "text for the code";
const char *fmt_given;
std::string ap_given;
bool outputs_fail;
int errno_set_by_last_output;

// The bytes of a va_list as a callee receives it: where va_list is an
// array, a pointer to the caller's own list; elsewhere its value.
std::string
ap_as_received(va_list ap)
{
	using received = decltype(ap);
	return std::string(reinterpret_cast<const char *>(&ap), sizeof(received));
}

#if defined(VWARNC_TARGET_STREAMS)
// LeakSanitizer reads every global at exit: the table is readable again
// by then.
void
table_accessible_again()
{
	mprotect(__sF, sizeof(__sF), PROT_READ | PROT_WRITE);
}

// The stream that the object is handed: element 2 of the table, which
// reading any field of faults.
FILE *
inaccessible_stream()
{
	if (3 * vwarnc_target_file_size > sizeof(__sF) ||
	    mprotect(__sF, sizeof(__sF), PROT_NONE) != 0 ||
	    atexit(table_accessible_again) != 0)
		abort();
	return reinterpret_cast<FILE *>(__sF + 2 * vwarnc_target_file_size);
}
#else
// The stream that the object is handed: a page without access rights,
// so that a stream call left unrenamed faults at once on every target
// instead of acting on memory that is no stream.
FILE *
inaccessible_stream()
{
	void *page = mmap(nullptr, static_cast<size_t>(sysconf(_SC_PAGESIZE)),
	    PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);

	if (page == MAP_FAILED)
		abort();
	return static_cast<FILE *>(page);
}
#endif

FILE *const fake_stream = inaccessible_stream();

std::string
stream_name(FILE *stream)
{
	return stream == fake_stream ? "stderr" : "another stream";
}

std::string
pointer_name(const void *p)
{
	if (p == nullptr)
		return "null";
	if (p == name_given)
		return "name";
	if (p == text_given)
		return "text";
	if (p == fmt_given)
		return "fmt";
	return "a copy";
}

std::string
quoted(const char *s, size_t n)
{
	std::string q = "\"";

	for (size_t i = 0; i < n; i++)
		q += s[i] == '\n' ? std::string("\\n") : std::string(1, s[i]);
	return q + "\"";
}

} // namespace

// The doubles: the object's platform calls are renamed to these.
extern "C" {

#if !defined(VWARNC_TARGET_STREAMS)
// The host's stream variable; against the target's headers there is none,
// so the host's object cannot be linked here in place of the target's.
FILE *double_stderr = fake_stream;
#endif

const char *
double_getprogname(void)
{
	calls.push_back("getprogname()");
	return name_returned;
}

int
double_fprintf(FILE *stream, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	const void *arg = va_arg(ap, const char *);
	va_end(ap);
	calls.push_back("fprintf(" + stream_name(stream) + ", " +
	    quoted(fmt, strlen(fmt)) + ", " + pointer_name(arg) + ")");
	if (std::string(fmt) == "%s\n" && errno_set_by_last_output != 0)
		errno = errno_set_by_last_output;
	return outputs_fail ? -1 : 1;
}

int
double_vfprintf(FILE *stream, const char *fmt, va_list ap)
{
	std::string ap_name = ap_as_received(ap) == ap_given ? "ap" : "a copy of ap";
	char out[256];

	vsnprintf(out, sizeof(out), fmt, ap);
	calls.push_back("vfprintf(" + stream_name(stream) + ", " +
	    pointer_name(fmt) + ", " + ap_name + ") -> " + quoted(out, strlen(out)));
	return outputs_fail ? -1 : 1;
}

size_t
double_fwrite(const void *buf, size_t size, size_t count, FILE *stream)
{
	calls.push_back("fwrite(" +
	    quoted(static_cast<const char *>(buf), size * count) + ", " +
	    std::to_string(size) + ", " + std::to_string(count) + ", " +
	    stream_name(stream) + ")");
	return outputs_fail ? 0 : count;
}

char *
double_strerror(int code)
{
	calls.push_back("strerror(" + std::to_string(code) + ")");
	return const_cast<char *>(text_given);
}

} // extern "C"

namespace {

// What the wrapper hands the routine, for the doubles to name.
void
record_handed(int, const char *fmt, va_list ap)
{
	fmt_given = fmt;
	ap_given = ap_as_received(ap);
}

const bool recording = (warn_observer = record_handed, true);

struct CallCase {
	const char *what;
	const char *fmt;	// given the arguments "a.txt", 42
	std::vector<std::string> expected;
	const char *name = name_given;	// what the name lookup returns
};

const CallCase call_cases[] = {
	{"NullFormat", nullptr, {
		"getprogname()",
		"fprintf(stderr, \"%s: \", name)",
		"strerror(2)",
		"fprintf(stderr, \"%s\\n\", text)",
	}},
	{"Message", "open %s (%d)", {
		"getprogname()",
		"fprintf(stderr, \"%s: \", name)",
		"vfprintf(stderr, fmt, ap) -> \"open a.txt (42)\"",
		"fwrite(\": \", 1, 2, stderr)",
		"strerror(2)",
		"fprintf(stderr, \"%s\\n\", text)",
	}},
	{"EmptyMessage", "", {
		"getprogname()",
		"fprintf(stderr, \"%s: \", name)",
		"vfprintf(stderr, fmt, ap) -> \"\"",
		"fwrite(\": \", 1, 2, stderr)",
		"strerror(2)",
		"fprintf(stderr, \"%s\\n\", text)",
	}},
	// The name goes on untested, as the lookup gave it.
	{"NullName", "open %s (%d)", {
		"getprogname()",
		"fprintf(stderr, \"%s: \", null)",
		"vfprintf(stderr, fmt, ap) -> \"open a.txt (42)\"",
		"fwrite(\": \", 1, 2, stderr)",
		"strerror(2)",
		"fprintf(stderr, \"%s\\n\", text)",
	}, nullptr},
};

// Each case through both names, with outputs that succeed and that fail:
// a failure stops no later step.
class Calls : public ::testing::TestWithParam<std::tuple<CallCase, bool, bool>> {};

TEST_P(Calls, InOrder)
{
	const CallCase &c = std::get<0>(GetParam());

	outputs_fail = std::get<1>(GetParam());
	name_returned = c.name;
	calls.clear();
	warn_through(std::get<2>(GetParam()) ? vwarnc : _vwarnc, ENOENT, c.fmt,
	    "a.txt", 42);
	name_returned = name_given;
	EXPECT_EQ(calls, c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, Calls,
    ::testing::Combine(::testing::ValuesIn(call_cases), ::testing::Bool(),
	::testing::Bool()),
    [](const ::testing::TestParamInfo<std::tuple<CallCase, bool, bool>> &info) {
	    return std::string(std::get<0>(info.param).what) +
		(std::get<1>(info.param) ? "_OutputsFail" : "_OutputsWork") +
		(std::get<2>(info.param) ? "_Public" : "_Internal");
    });

TEST(CallsCode, PassedUnchangedWhateverErrnoHolds)
{
	const int codes[] = {0, -1, EPERM, 99999, -2147483647 - 1, 2147483647};

	for (int code : codes) {
		calls.clear();
		errno = code == EPERM ? ENOENT : EPERM;
		warn_through(vwarnc, code, nullptr);
		ASSERT_EQ(calls.size(), 4u);
		EXPECT_EQ(calls[2], "strerror(" + std::to_string(code) + ")");
	}
}

TEST(CallsErrno, NeitherSetNorRestored)
{
	outputs_fail = false;
	errno_set_by_last_output = 0;
	errno = EDOM;
	warn_through(vwarnc, ENOENT, "m");
	EXPECT_EQ(errno, EDOM) << "the routine itself changed errno";

	errno_set_by_last_output = ERANGE;
	errno = EDOM;
	warn_through(vwarnc, ENOENT, "m");
	EXPECT_EQ(errno, ERANGE) << "what the output calls did to errno was undone";
	errno_set_by_last_output = 0;
}

void
warn_then_next_int(int *next, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	fmt_given = fmt;
	ap_given = ap_as_received(ap);
	vwarnc(EPERM, fmt, ap);
	*next = va_arg(ap, int);
	va_end(ap);
}

// Where va_list is an array, the callee works on the caller's own list and
// the caller sees where the message left it; elsewhere the list travels
// by value and the caller's stays where it was.  The manual calls the
// caller's list indeterminate after the call, and users may only va_end
// it: reading it here is a deliberate probe of the ABI, to show that the
// routine hands the list on and neither copies nor reads it itself.
TEST(CallsArgumentList, CallerSeesWhereTheMessageLeftIt)
{
	const bool shared = std::is_array<va_list>::value;
	int next = 0;

	outputs_fail = false;
	warn_then_next_int(&next, "%d", 1, 2);
	EXPECT_EQ(next, shared ? 2 : 1) << "the message took its value from a copy";
	warn_then_next_int(&next, "none", 1, 2);
	EXPECT_EQ(next, 1) << "a message without conversions took a value";
	warn_then_next_int(&next, nullptr, 1, 2);
	EXPECT_EQ(next, 1) << "a null format took a value";
}

} // namespace
