/* err.h: an <err.h> that declares vwarnc with C++ linkage, which the module must refuse. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_TARGET_CXX_LINKAGE_ERR_H_
#define TESTS_TARGET_CXX_LINKAGE_ERR_H_

#include <stdarg.h>

void	vwarnc(int, const char *, va_list);

#endif /* !TESTS_TARGET_CXX_LINKAGE_ERR_H_ */
