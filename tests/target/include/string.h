/* string.h: model of the target C library's <string.h>, what vwarnc uses. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_TARGET_INCLUDE_STRING_H_
#define TESTS_TARGET_INCLUDE_STRING_H_

#ifdef __cplusplus
extern "C" {
#endif

char	*strerror(int);

#ifdef __cplusplus
}
#endif

#endif /* !TESTS_TARGET_INCLUDE_STRING_H_ */
