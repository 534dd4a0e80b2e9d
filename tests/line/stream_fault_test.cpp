/* stream_fault_test: a failing stderr stops no step and leaves no trace. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <signal.h>
#include <stdarg.h>
#include <string.h>

#include <string>
#include <vector>

#include "stderr_capture.h"
#include "stream_faults.h"
#include "wrapped_output.h"

namespace {

bool recording;
std::vector<std::string> made;

} // namespace

extern "C" void
output_called(const char *call, const char *, int failed)
{
	if (recording)
		made.push_back(std::string(call) + (failed ? " failed" : " worked"));
}

namespace {

using FaultCase = fault_case;

class StreamFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(StreamFault, ReturnsAndTheNextLineIsWhole)
{
	ProgramName name("prog");
	StderrCapture capture;
	int saved = dup(2);
	void (*old_pipe)(int) = signal(SIGPIPE, SIG_IGN);
	struct fault fault = {};

	ASSERT_EQ(GetParam().start(&fault), 0) << "the fault could not be set up";
	made.clear();
	recording = true;
	warn_through(vwarnc, EIO, "lost %s", "message");
	warn_through(vwarnc, EIO, nullptr);
	recording = false;
	GetParam().stop(&fault);
	EXPECT_EQ(made, std::vector<std::string>({
		"fprintf failed", "vfprintf failed", "fwrite failed", "fprintf failed",
		"fprintf failed", "fprintf failed"}))
	    << "a step after a failed one was not attempted";

	dup2(saved, 2);
	close(saved);
	signal(SIGPIPE, old_pipe);
	clearerr(stderr);
	warn_through(vwarnc, ENOENT, "kept %d", 7);
	EXPECT_EQ(capture.bytes(), ExpectedLine("prog", "kept 7", ENOENT));
}

INSTANTIATE_TEST_SUITE_P(Cases, StreamFault, ::testing::ValuesIn(fault_cases),
    [](const ::testing::TestParamInfo<FaultCase> &info) {
	    return std::string(info.param.what);
    });

TEST(StreamLong, SeveralMegabytesArriveWhole)
{
	ProgramName name("prog");
	StderrCapture capture;
	std::string message(6 << 20, 'x');

	for (size_t i = 0; i < message.size(); i += 4099)
		message[i] = static_cast<char>('a' + i % 26);
	warn_through(vwarnc, E2BIG, "%s", message.c_str());
	EXPECT_TRUE(capture.bytes() == ExpectedLine("prog", message.c_str(), E2BIG))
	    << "the long line was cut or changed";
}

#if defined(__GLIBC__)
// A stream whose every write fails and is recorded: each piece of the
// line is still offered to it, in order, one output call after another.
std::vector<std::string> offered;

ssize_t
failing_write(void *, const char *buf, size_t size)
{
	offered.emplace_back(buf, size);
	errno = EIO;
	return 0;	// a cookie stream's way of saying that nothing was written
}

TEST(StreamFaultSteps, EveryStepIsAttempted)
{
	ProgramName name("prog");
	cookie_io_functions_t io = {nullptr, failing_write, nullptr, nullptr};
	FILE *failing = fopencookie(nullptr, "w", io);
	FILE *real = stderr;

	ASSERT_NE(failing, nullptr);
	setvbuf(failing, nullptr, _IONBF, 0);
	offered.clear();
	stderr = failing;
	warn_through(vwarnc, EPERM, "msg %d", 1);
	stderr = real;
	fclose(failing);

	const std::vector<std::string> pieces = {
		"prog: ", "msg 1", ": ", std::string(strerror(EPERM)) + "\n"};
	EXPECT_EQ(offered, pieces);
}
#endif

} // namespace
