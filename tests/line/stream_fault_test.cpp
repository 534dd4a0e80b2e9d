/* stream_fault_test: a failing stderr stops no step and leaves no trace. */
/* SPDX-License-Identifier: MIT */
#include <fcntl.h>
#include <signal.h>
#include <stdarg.h>
#include <sys/time.h>
#include <string.h>

#include <string>
#include <vector>

#include "stderr_capture.h"

// The library's stream calls reach the real stream through these
// (the test is linked with --wrap for each): every call that the routine
// makes is recorded with whether it failed, so that a routine which
// stopped at its first failed write cannot pass.
extern "C" {
int	__real_vfprintf(FILE *, const char *, va_list);
size_t	__real_fwrite(const void *, size_t, size_t, FILE *);
}

namespace {

bool recording;
std::vector<std::string> made;

void
record(const char *call, bool failed)
{
	if (recording)
		made.push_back(std::string(call) + (failed ? " failed" : " worked"));
}

} // namespace

extern "C" {

int
__wrap_vfprintf(FILE *stream, const char *fmt, va_list ap)
{
	int n = __real_vfprintf(stream, fmt, ap);

	record("vfprintf", n < 0);
	return n;
}

int
__wrap_fprintf(FILE *stream, const char *fmt, ...)
{
	va_list ap;

	va_start(ap, fmt);
	int n = __real_vfprintf(stream, fmt, ap);
	va_end(ap);
	record("fprintf", n < 0);
	return n;
}

size_t
__wrap_fwrite(const void *buf, size_t size, size_t count, FILE *stream)
{
	size_t n = __real_fwrite(buf, size, count, stream);

	record("fwrite", n < count);
	return n;
}

} // extern "C"

namespace {

std::string
line(const char *name, const char *message, int code)
{
	std::string s = std::string(name) + ": ";

	if (message != nullptr)
		s += std::string(message) + ": ";
	return s + strerror(code) + "\n";
}

// A way of making fd 2 fail, and of undoing what it set up besides.
struct Fault {
	int keep = -1;			// a pipe's read end, held open
	struct sigaction old_alarm = {};
};

struct FaultCase {
	const char *what;
	void (*start)(Fault &);		// leaves fd 2 failing
	void (*stop)(Fault &);
};

void
nothing(Fault &)
{
}

void
close_fd2(Fault &)
{
	close(2);
}

void
fd2_on_dev_full(Fault &)
{
	int fd = open("/dev/full", O_WRONLY);

	ASSERT_GE(fd, 0);
	dup2(fd, 2);
	close(fd);
}

void
fd2_on_widowed_pipe(Fault &)
{
	int p[2];

	ASSERT_EQ(pipe(p), 0);
	close(p[0]);
	dup2(p[1], 2);
	close(p[1]);
}

// A pipe filled to the brim, with fd 2 its write end; left non-blocking.
void
fd2_on_full_pipe(Fault &f)
{
	int p[2];
	char block[4096] = {};

	ASSERT_EQ(pipe(p), 0);
	fcntl(p[1], F_SETFL, O_NONBLOCK);
	while (write(p[1], block, sizeof(block)) > 0)
		continue;
	while (write(p[1], block, 1) > 0)
		continue;
	dup2(p[1], 2);
	close(p[1]);
	f.keep = p[0];
}

void
on_alarm(int)
{
}

// A full blocking pipe, and a timer whose signal breaks every write off.
void
fd2_on_full_pipe_interrupted(Fault &f)
{
	struct sigaction sa = {};
	struct itimerval every_5ms = {{0, 5000}, {0, 5000}};

	fd2_on_full_pipe(f);
	fcntl(2, F_SETFL, 0);
	sa.sa_handler = on_alarm;	// no SA_RESTART: write returns EINTR
	sigemptyset(&sa.sa_mask);
	sigaction(SIGALRM, &sa, &f.old_alarm);
	setitimer(ITIMER_REAL, &every_5ms, nullptr);
}

void
close_pipe(Fault &f)
{
	close(f.keep);
}

// A signal of the timer may still be pending when it stops (valgrind
// delivers signals late): it is taken here, not by the old disposition.
void
stop_timer(Fault &f)
{
	struct itimerval off = {};
	struct timespec now = {};
	sigset_t alarm, old_mask;

	sigemptyset(&alarm);
	sigaddset(&alarm, SIGALRM);
	sigprocmask(SIG_BLOCK, &alarm, &old_mask);
	setitimer(ITIMER_REAL, &off, nullptr);
	while (sigtimedwait(&alarm, nullptr, &now) == SIGALRM)
		continue;
	sigaction(SIGALRM, &f.old_alarm, nullptr);
	sigprocmask(SIG_SETMASK, &old_mask, nullptr);
	close_pipe(f);
}

const FaultCase fault_cases[] = {
	{"Closed", close_fd2, nothing},
	{"DevFull", fd2_on_dev_full, nothing},
	{"PipeWithoutReader", fd2_on_widowed_pipe, nothing},
	{"FullNonBlockingPipe", fd2_on_full_pipe, close_pipe},
	{"InterruptedWrites", fd2_on_full_pipe_interrupted, stop_timer},
};

class StreamFault : public ::testing::TestWithParam<FaultCase> {};

TEST_P(StreamFault, ReturnsAndTheNextLineIsWhole)
{
	ProgramName name("prog");
	StderrCapture capture;
	int saved = dup(2);
	void (*old_pipe)(int) = signal(SIGPIPE, SIG_IGN);
	Fault fault;

	GetParam().start(fault);
	made.clear();
	recording = true;
	warn_through(vwarnc, EIO, "lost %s", "message");
	warn_through(vwarnc, EIO, nullptr);
	recording = false;
	GetParam().stop(fault);
	EXPECT_EQ(made, std::vector<std::string>({
		"fprintf failed", "vfprintf failed", "fwrite failed", "fprintf failed",
		"fprintf failed", "fprintf failed"}))
	    << "a step after a failed one was not attempted";

	dup2(saved, 2);
	close(saved);
	signal(SIGPIPE, old_pipe);
	clearerr(stderr);
	warn_through(vwarnc, ENOENT, "kept %d", 7);
	EXPECT_EQ(capture.bytes(), line("prog", "kept 7", ENOENT));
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
	EXPECT_TRUE(capture.bytes() == line("prog", message.c_str(), E2BIG))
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
