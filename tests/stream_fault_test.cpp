/* stream_fault_test: a failing stderr stops no step and leaves no trace. */
#include <fcntl.h>
#include <string.h>

#include <string>
#include <vector>

#include "stderr_capture.h"

namespace {

std::string
line(const char *name, const char *message, int code)
{
	std::string s = std::string(name) + ": ";

	if (message != nullptr)
		s += std::string(message) + ": ";
	return s + strerror(code) + "\n";
}

struct FaultCase {
	const char *what;
	void (*break_fd2)();	// leaves fd 2 unusable for writing
};

void
close_fd2()
{
	close(2);
}

void
fd2_on_dev_full()
{
	int fd = open("/dev/full", O_WRONLY);

	ASSERT_GE(fd, 0);
	dup2(fd, 2);
	close(fd);
}

const FaultCase fault_cases[] = {
	{"fd 2 closed", close_fd2},
	{"fd 2 on /dev/full", fd2_on_dev_full},
};

class StreamFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(StreamFault, ReturnsAndTheNextLineIsWhole)
{
	ProgramName name("prog");
	StderrCapture capture;
	int saved = dup(2);

	GetParam().break_fd2();
	warn_code(EIO, "lost %s", "message");
	warn_code(EIO, nullptr);
	EXPECT_TRUE(ferror(stderr)) << "the writes were not attempted";

	dup2(saved, 2);
	close(saved);
	clearerr(stderr);
	warn_code(ENOENT, "kept %d", 7);
	EXPECT_EQ(capture.bytes(), line("prog", "kept 7", ENOENT));
}

INSTANTIATE_TEST_SUITE_P(Cases, StreamFault, ::testing::ValuesIn(fault_cases),
    [](const ::testing::TestParamInfo<FaultCase> &info) {
	    return info.index == 0 ? std::string("Closed") : std::string("DevFull");
    });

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
	warn_code(EPERM, "msg %d", 1);
	stderr = real;
	fclose(failing);

	const std::vector<std::string> pieces = {
		"prog: ", "msg 1", ": ", std::string(strerror(EPERM)) + "\n"};
	EXPECT_EQ(offered, pieces);
}
#endif

} // namespace
