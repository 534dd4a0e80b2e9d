/* check.cpp: check.c's checks, compiled as C++. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include "check.c"
