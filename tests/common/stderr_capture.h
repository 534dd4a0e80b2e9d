/* stderr_capture.h: run code with fd 2 on a temporary file, read it back. */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_COMMON_STDERR_CAPTURE_H_
#define TESTS_COMMON_STDERR_CAPTURE_H_

#include <errno.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include <gtest/gtest.h>

#include "warn_through.h"

// Points fd 2 at a fresh temporary file for the life of the object.
class StderrCapture {
public:
	StderrCapture()
	{
		fflush(stderr);
		saved_ = dup(2);
		file_ = tmpfile();
		EXPECT_NE(file_, nullptr);
		dup2(fileno(file_), 2);
		clearerr(stderr);
	}

	~StderrCapture()
	{
		fflush(stderr);
		dup2(saved_, 2);
		close(saved_);
		fclose(file_);
		clearerr(stderr);
	}

	StderrCapture(const StderrCapture &) = delete;
	StderrCapture &operator=(const StderrCapture &) = delete;

	// Everything written to fd 2 so far.
	std::string bytes()
	{
		fflush(stderr);
		std::string out;
		char buf[4096];
		ssize_t n;
		off_t at = 0;

		while ((n = pread(fileno(file_), buf, sizeof(buf), at)) > 0) {
			out.append(buf, static_cast<size_t>(n));
			at += n;
		}
		return out;
	}

private:
	int saved_;
	FILE *file_;
};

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
