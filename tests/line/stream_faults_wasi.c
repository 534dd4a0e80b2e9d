/* stream_faults_wasi: WASI has no pipe, signal or timer: no way of failing needs them here. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <stddef.h>

#include "stream_faults.h"

const struct fault_way widowed_pipe = {NULL, NULL};
const struct fault_way full_pipe = {NULL, NULL};
const struct fault_way interrupted_writes = {NULL, NULL};
