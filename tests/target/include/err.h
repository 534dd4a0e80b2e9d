/* err.h: model of the target C library's <err.h>, what the family uses. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_TARGET_INCLUDE_ERR_H_
#define TESTS_TARGET_INCLUDE_ERR_H_

/* The library declares vwarnc as the project's own header does. */
#include <vwarnc.h>

#endif /* !TESTS_TARGET_INCLUDE_ERR_H_ */
