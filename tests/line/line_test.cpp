/* line_test: the warning line, byte for byte, on a real stderr. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <ctype.h>
#include <string.h>
#include <sys/wait.h>
#include <wchar.h>

#include <string>

#include "emulator.h"
#include "line_cases.h"
#include "stderr_capture.h"

namespace {

using LineCase = line_case;

class Line : public ::testing::TestWithParam<LineCase> {};

TEST_P(Line, ThroughBothNames)
{
	const LineCase &c = GetParam();
	ProgramName name(c.progname);

	for (warn_routine *routine : {vwarnc, _vwarnc}) {
		StderrCapture capture;

		errno = c.errno_before;
		warn_through(routine, c.code, c.fmt, "a.txt", 42);
		EXPECT_EQ(capture.bytes(), ExpectedLine(c.progname, c.message, c.code))
		    << (routine == vwarnc ? "vwarnc" : "_vwarnc");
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

	warn_through(vwarnc, ENOENT, "cannot open %s", "a.txt");
	warn_through(vwarnc, ENOENT, nullptr);
	EXPECT_EQ(capture.bytes(),
	    ExpectedLine("demo", "cannot open a.txt", ENOENT) + ExpectedLine("demo", nullptr, ENOENT));
#if defined(__GLIBC__)
	EXPECT_STREQ(strerror(ENOENT), "No such file or directory");
#endif
}

TEST(LineName, LookedUpAnewOnEveryCall)
{
	StderrCapture capture;
	{
		ProgramName name("first");
		warn_through(vwarnc, EPERM, nullptr);
	}
	{
		ProgramName name("second");
		warn_through(vwarnc, EPERM, "again");
	}
	EXPECT_EQ(capture.bytes(),
	    ExpectedLine("first", nullptr, EPERM) + ExpectedLine("second", "again", EPERM));
}

TEST(LineName, ReassignedInPlace)
{
	// A program may also rewrite the bytes of the name it points at.
	char buf[] = "alpha";
	ProgramName name(buf);
	StderrCapture capture;

	warn_through(vwarnc, EPERM, nullptr);
	buf[0] = 'A';
	warn_through(vwarnc, EPERM, nullptr);
	EXPECT_EQ(capture.bytes(),
	    ExpectedLine("alpha", nullptr, EPERM) + ExpectedLine("Alpha", nullptr, EPERM));
}

// The stream functions that it calls are byte-oriented: they give a
// stream without orientation a byte orientation, and write nothing on a
// wide-oriented one.  The manual page says both; a child process keeps
// the orientation, which cannot be undone, away from the other tests.
struct OrientationCase {
	const char *what;
	int mode_before;	// for fwide; 0 leaves the stream unoriented
	int mode_after;		// the sign of fwide(stderr, 0) afterwards
	bool written;
};

const OrientationCase orientation_cases[] = {
	{"Unoriented", 0, -1, true},
	{"ByteOriented", -1, -1, true},
	{"WideOriented", 1, 1, false},
};

class LineOrientation : public ::testing::TestWithParam<OrientationCase> {};

TEST_P(LineOrientation, OfTheStream)
{
	if (emulator() == "qemu-i386")
		GTEST_SKIP() << "qemu-i386 hangs the child of a fork in a dynamically "
			"linked program (a bare fork and waitpid program included)";
	const OrientationCase &c = GetParam();
	ProgramName name("prog");
	char path[] = "/tmp/vwarnc-orientation-XXXXXX";
	int fd = mkstemp(path);
	ASSERT_GE(fd, 0);
	close(fd);

	fflush(nullptr);
	pid_t child = fork();
	ASSERT_GE(child, 0);
	if (child == 0) {
		// freopen gives a stream without orientation.
		if (freopen(path, "w", stderr) == nullptr)
			_exit(100);
		if (fwide(stderr, c.mode_before) != c.mode_before)
			_exit(101);
		warn_through(vwarnc, ENOENT, "m");
		int after = fwide(stderr, 0);
		fflush(stderr);
		_exit(after < 0 ? 0 : after > 0 ? 2 : 1);
	}
	int status = 0;
	ASSERT_EQ(waitpid(child, &status, 0), child);
	ASSERT_TRUE(WIFEXITED(status));
	const int codes[] = {-1, 0, 1};
	ASSERT_LT(WEXITSTATUS(status), 3) << "set-up failed: " << WEXITSTATUS(status);
	EXPECT_EQ(codes[WEXITSTATUS(status)], c.mode_after) << "orientation afterwards";

	FILE *f = fopen(path, "r");
	ASSERT_NE(f, nullptr);
	char buf[256];
	size_t n = fread(buf, 1, sizeof(buf), f);
	fclose(f);
	unlink(path);
	EXPECT_EQ(std::string(buf, n),
	    c.written ? ExpectedLine("prog", "m", ENOENT) : "");
}

INSTANTIATE_TEST_SUITE_P(Cases, LineOrientation, ::testing::ValuesIn(orientation_cases),
    [](const ::testing::TestParamInfo<OrientationCase> &info) {
	    return std::string(info.param.what);
    });

} // namespace
