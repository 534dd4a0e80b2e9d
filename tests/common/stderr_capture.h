/* stderr_capture.h: capture.h for the GoogleTest programs, and the program name. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_COMMON_STDERR_CAPTURE_H_
#define TESTS_COMMON_STDERR_CAPTURE_H_

#include <errno.h>
#include <stdlib.h>

#include <string>

#include <gtest/gtest.h>

#include "capture.h"
#include "warn_through.h"

// Points fd 2 at a fresh temporary file for the life of the object.
class StderrCapture {
public:
	StderrCapture() { EXPECT_EQ(stderr_capture_start(&capture_), 0) << "fd 2 cannot be captured"; }
	~StderrCapture() { stderr_capture_stop(&capture_); }

	StderrCapture(const StderrCapture &) = delete;
	StderrCapture &operator=(const StderrCapture &) = delete;

	// Everything written to fd 2 so far.
	std::string bytes()
	{
		size_t size = 0;
		char *bytes = stderr_capture_bytes(&capture_, &size);

		EXPECT_NE(bytes, nullptr) << "the captured bytes cannot be read";
		std::string out(bytes != nullptr ? bytes : "", size);
		free(bytes);
		return out;
	}

private:
	struct stderr_capture capture_;
};

// The line that vwarnc(CODE, ...) writes with NAME and MESSAGE (or none).
inline std::string
ExpectedLine(const char *name, const char *message, int code)
{
	char *line = expected_line(name, message, code);
	std::string out(line != nullptr ? line : "");

	free(line);
	return out;
}

// Sets the host's program name for one scope.
class ProgramName {
public:
	explicit ProgramName(const char *name)
	    : saved_(program_invocation_short_name)
	{
		program_invocation_short_name = const_cast<char *>(name);
	}
	~ProgramName() { program_invocation_short_name = saved_; }

	ProgramName(const ProgramName &) = delete;
	ProgramName &operator=(const ProgramName &) = delete;

private:
	char *saved_;
};

#endif /* !TESTS_COMMON_STDERR_CAPTURE_H_ */
