/* line_test: the warning line, byte for byte, on a real stderr. */
#include <ctype.h>
#include <string.h>

#include <string>

#include "stderr_capture.h"

extern "C" void _vwarnc(int, const char *, va_list);

namespace {

void
warn_internal(int code, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	_vwarnc(code, fmt, ap);
	va_end(ap);
}

struct LineCase {
	const char *what;
	const char *progname;
	int code;
	int errno_before;	// what errno holds when the warning is issued
	const char *fmt;	// always given the arguments "a.txt", 42
	const char *message;	// what fmt makes of them; null: no message
};

const LineCase line_cases[] = {
	{"null format: one separator", "prog", ENOENT, ENOENT,
	    nullptr, nullptr},
	{"empty format: two separators", "prog", ENOENT, ENOENT,
	    "", ""},
	{"conversions take their values", "prog", EACCES, EACCES,
	    "cannot open %s (try %d)", "cannot open a.txt (try 42)"},
	{"no conversions take nothing", "prog", EACCES, EACCES,
	    "plain text", "plain text"},
	{"trailing newline is kept", "prog", EIO, EIO,
	    "first line\n", "first line\n"},
	{"code wins over errno", "prog", ENOENT, EPERM,
	    "open %s", "open a.txt"},
	{"code 0", "prog", 0, EPERM, "x", "x"},
	{"negative code", "prog", -1, 0, "x", "x"},
	{"code with no text of its own", "prog", 99999, 0, nullptr, nullptr},
	{"per cent in the name", "p%s%n%d", EBADF, 0, "m", "m"},
	{"empty name", "", EBADF, 0, "m", "m"},
};

std::string
expected_line(const LineCase &c)
{
	std::string line = std::string(c.progname) + ": ";

	if (c.message != nullptr)
		line += std::string(c.message) + ": ";
	return line + strerror(c.code) + "\n";
}

class Line : public ::testing::TestWithParam<LineCase> {};

TEST_P(Line, ThroughBothNames)
{
	const LineCase &c = GetParam();
	ProgramName name(c.progname);

	for (auto warn : {warn_code, warn_internal}) {
		StderrCapture capture;

		errno = c.errno_before;
		warn(c.code, c.fmt, "a.txt", 42);
		EXPECT_EQ(capture.bytes(), expected_line(c))
		    << (warn == warn_code ? "vwarnc" : "_vwarnc");
	}
}

INSTANTIATE_TEST_SUITE_P(Cases, Line, ::testing::ValuesIn(line_cases),
    [](const ::testing::TestParamInfo<LineCase> &info) {
	    std::string id;
	    for (const char *p = info.param.what; *p != '\0'; p++)
		    id += isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
	    return id;
    });

TEST(LineExact, KnownTextsOfThisCLibrary)
{
	// The pieces are those of the host's own strerror; pin two of them
	// so that a wrong code cannot pass as its own expectation.
	ProgramName name("demo");
	StderrCapture capture;

	warn_code(ENOENT, "cannot open %s", "a.txt");
	warn_code(ENOENT, nullptr);
	EXPECT_EQ(capture.bytes(),
	    "demo: cannot open a.txt: " + std::string(strerror(ENOENT)) + "\n"
	    "demo: " + strerror(ENOENT) + "\n");
#if defined(__GLIBC__)
	EXPECT_STREQ(strerror(ENOENT), "No such file or directory");
#endif
}

TEST(LineName, LookedUpAnewOnEveryCall)
{
	StderrCapture capture;
	{
		ProgramName name("first");
		warn_code(EPERM, nullptr);
	}
	{
		ProgramName name("second");
		warn_code(EPERM, "again");
	}
	EXPECT_EQ(capture.bytes(),
	    "first: " + std::string(strerror(EPERM)) + "\n"
	    "second: again: " + strerror(EPERM) + "\n");
}

TEST(LineName, ReassignedInPlace)
{
	// A program may also rewrite the bytes of the name it points at.
	char buf[] = "alpha";
	ProgramName name(buf);
	StderrCapture capture;

	warn_code(EPERM, nullptr);
	buf[0] = 'A';
	warn_code(EPERM, nullptr);
	EXPECT_EQ(capture.bytes(),
	    "alpha: " + std::string(strerror(EPERM)) + "\n"
	    "Alpha: " + strerror(EPERM) + "\n");
}

} // namespace
