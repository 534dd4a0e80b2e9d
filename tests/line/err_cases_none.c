/* err_cases_none: the C library defines the rest of <err.h>: nothing to add. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <stddef.h>

#include "runner.h"

void
add_err_cases(void)
{
}
