/* own.cpp: <vwarnc.h> alone declares vwarnc and its family, as C functions for C++. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#include <vwarnc.h>
#include <stddef.h>

extern "C" void	(*const as_c_function)(int, const char *, va_list);
extern "C" void	(*const as_c_function)(int, const char *, va_list) = vwarnc;
extern "C" void	(*const warnc_as_c)(int, const char *, ...);
extern "C" void	(*const warnc_as_c)(int, const char *, ...) = warnc;

void
pass_on(int code, va_list ap)
{
	vwarnc(code, NULL, ap);
}
