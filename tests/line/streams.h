/* streams.h: the streams that calls.c hands the two copies of the object. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_LINE_STREAMS_H_
#define TESTS_LINE_STREAMS_H_

#include <stddef.h>
#include <stdio.h>

/* The size of a stream record in the target library's headers. */
extern const size_t vwarnc_target_file_size;
/*
 * The target library's stream table, which its object names: on whole
 * pages of its own (64 KiB, the largest page of the targets), to be made
 * inaccessible, so that a stream call left unrenamed faults at once.
 */
extern unsigned char __sF[65536];
/* The host's stream variable, which its object names. */
extern FILE *double_stderr;

/*
 * The stream of the host's object and that of the target's (&__sF[2]),
 * where the platform can guard them (streams_posix.c, streams_wasi.c).
 */
FILE	*host_stream(void);
FILE	*target_stream(void);

#endif /* !TESTS_LINE_STREAMS_H_ */
