/* processes_wasi: WASI has no fork, threads or signals: the cases that need them have no body. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <stddef.h>

#include "runner.h"

void (*const orientation)(size_t) = NULL;
void (*const threads_lose_and_mangle_nothing)(size_t) = NULL;
void (*const cancelled_while_blocked)(size_t) = NULL;
int (*const cancel_loop)(const char *) = NULL;
