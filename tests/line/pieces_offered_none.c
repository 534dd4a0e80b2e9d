/* pieces_offered_none: no stream of the program's own can stand in for stderr. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <stddef.h>

#include "runner.h"

void (*const every_piece_offered)(size_t) = NULL;
