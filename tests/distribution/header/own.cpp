/* own.cpp: <vwarnc.h> alone declares vwarnc, as a C function for C++. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <vwarnc.h>
#include <stddef.h>

extern "C" void	(*const as_c_function)(int, const char *, va_list);
extern "C" void	(*const as_c_function)(int, const char *, va_list) = vwarnc;

void
pass_on(int code, va_list ap)
{
	vwarnc(code, NULL, ap);
}
