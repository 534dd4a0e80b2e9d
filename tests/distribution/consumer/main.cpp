/* main.cpp: main.c's program, compiled as C++. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include "main.c"
