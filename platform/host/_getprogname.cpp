/* _getprogname: the running program's name, from the host C library. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <errno.h>
#include <stdlib.h>

#include "libc_private.h"

// Read at every call: a program may reassign the name at any time.
const char *
_getprogname(void)
{
#if defined(HAVE_GETPROGNAME)
	return getprogname();
#else
	return program_invocation_short_name;
#endif
}
