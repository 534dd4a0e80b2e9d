/* stdlib.h: model of the target C library's <stdlib.h>, what the family uses. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_TARGET_INCLUDE_STDLIB_H_
#define TESTS_TARGET_INCLUDE_STDLIB_H_

#ifdef __cplusplus
extern "C" {
#endif

void	exit(int) __attribute__((__noreturn__));

#ifdef __cplusplus
}
#endif

#endif /* !TESTS_TARGET_INCLUDE_STDLIB_H_ */
