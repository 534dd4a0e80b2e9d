/* thread_test: many threads warning at once lose and mangle nothing. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <pthread.h>
#include <string.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "emulator.h"
#include "stderr_capture.h"

namespace {

constexpr int threads = 16;
constexpr int calls_each = 2000;

// The pieces of a line reach the stream by separate calls; each piece
// must arrive whole, though pieces of other lines may fall between them.
TEST(Threads, EveryPieceArrivesWholeAndOnce)
{
	if (emulator() == "qemu-i386")
		GTEST_SKIP() << "qemu-i386 livelocks on any lock that two threads "
			"contend for (a bare pthread mutex included)";
	ProgramName name("prog");
	StderrCapture capture;
	const std::string text = std::string(strerror(EPERM)) + "\n";
	std::vector<std::thread> pool;

	for (int t = 0; t < threads; t++)
		pool.emplace_back([t] {
			for (int i = 0; i < calls_each; i++)
				warn_through(vwarnc, EPERM, "thread %02d call %05d", t, i);
		});
	for (std::thread &th : pool)
		th.join();

	const std::string out = capture.bytes();
	const size_t message_size = strlen("thread 00 call 00000");
	const size_t calls = size_t(threads) * calls_each;
	ASSERT_EQ(out.size(), calls * (strlen("prog: ") + message_size + 2 + text.size()));

	// Each piece starts with a byte that no other piece starts with.
	std::map<std::string, int> messages;
	size_t names = 0, separators = 0, texts = 0;
	for (size_t at = 0; at < out.size();) {
		if (out.compare(at, 6, "prog: ") == 0) {
			names++, at += 6;
		} else if (out.compare(at, 2, ": ") == 0) {
			separators++, at += 2;
		} else if (out.compare(at, text.size(), text) == 0) {
			texts++, at += text.size();
		} else if (out.compare(at, 7, "thread ") == 0) {
			messages[out.substr(at, message_size)]++, at += message_size;
		} else {
			FAIL() << "a broken piece at byte " << at << ": \""
			       << out.substr(at, 40) << "\"";
		}
	}
	EXPECT_EQ(names, calls);
	EXPECT_EQ(separators, calls);
	EXPECT_EQ(texts, calls);
	ASSERT_EQ(messages.size(), calls) << "a message was lost or mangled";
	char want[32];
	for (int t = 0; t < threads; t++)
		for (int i = 0; i < calls_each; i++) {
			snprintf(want, sizeof(want), "thread %02d call %05d", t, i);
			auto m = messages.find(want);
			ASSERT_TRUE(m != messages.end() && m->second == 1) << want;
		}
}

// A thread cancelled while its warning blocks on a full pipe unwinds
// through the routine and runs its cleanup handlers.
void
cleanup(void *ran)
{
	*static_cast<bool *>(ran) = true;
}

void *
blocked_warner(void *ran)
{
	pthread_cleanup_push(cleanup, ran);
	for (;;)
		warn_through(vwarnc, EPERM, "%s", "filling the pipe");
	pthread_cleanup_pop(0);
	return nullptr;
}

TEST(Threads, CancelledWhileBlockedInAWrite)
{
	if (!emulator().empty())
		GTEST_SKIP() << emulator() << " cannot cancel a thread blocked "
			"in a system call";
	StderrCapture capture;
	int p[2];
	bool ran = false;
	pthread_t thread;
	void *result;

	ASSERT_EQ(pipe(p), 0);
	dup2(p[1], 2);
	ASSERT_EQ(pthread_create(&thread, nullptr, blocked_warner, &ran), 0);
	usleep(100 * 1000);	// long enough to fill the pipe and block
	pthread_cancel(thread);
	ASSERT_EQ(pthread_join(thread, &result), 0);
	EXPECT_EQ(result, PTHREAD_CANCELED);
	EXPECT_TRUE(ran) << "the cleanup handler did not run";
	close(p[0]);
	close(p[1]);
}

} // namespace
