/* file_size: the size of a stream record in the target library's headers. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <stdio.h>

const size_t vwarnc_target_file_size = sizeof(FILE);
