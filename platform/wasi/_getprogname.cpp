/* _getprogname: the running program's name, under wasi-libc. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <errno.h>
#include <stdint.h>
#include <stdlib.h>
#include <string.h>
#include <wasi/api.h>

#include "libc_private.h"

/*
 * wasi-libc declares program_invocation_short_name and never sets it;
 * WASI hands the arguments to whoever asks.  The base name of the first,
 * as glibc and musl set theirs, asked for once: the arguments do not
 * change.  Without arguments (or memory for them) the name is empty.
 */
static const char *
first_argument_name(void)
{
	static const char *name;
	__wasi_size_t count, size;
	char **argv;
	char *text;
	const char *slash;

	if (name != nullptr)
		return name;
	if (__wasi_args_sizes_get(&count, &size) != 0 || count == 0)
		return "";
	argv = static_cast<char **>(malloc(count * sizeof(*argv)));
	text = static_cast<char *>(malloc(size));
	if (argv == nullptr || text == nullptr ||
	    __wasi_args_get(reinterpret_cast<uint8_t **>(argv),
	    reinterpret_cast<uint8_t *>(text)) != 0) {
		free(argv);
		free(text);
		return "";
	}
	slash = strrchr(argv[0], '/');
	name = slash != nullptr ? slash + 1 : argv[0];
	free(argv);
	return name;
}

// Read at every call: a program may reassign the name at any time.
const char *
_getprogname(void)
{
	if (program_invocation_short_name != nullptr)
		return program_invocation_short_name;
	return first_argument_name();
}
