/* streams_wasi: the doubles' streams, where memory has no protection. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <stdio.h>

#include "streams.h"

/*
 * WASI's memory has no protection, and the host object's stream is the
 * C library's stderr, whose name its build keeps: the doubles see these
 * addresses, and a call left to the C library is missing from theirs.
 */
FILE *
host_stream(void)
{
	return stderr;
}

FILE *
target_stream(void)
{
	return (FILE *)(__sF + 2 * vwarnc_target_file_size);
}
