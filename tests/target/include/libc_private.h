/* libc_private.h: model of the target C library's private interfaces, what vwarnc uses. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_TARGET_INCLUDE_LIBC_PRIVATE_H_
#define TESTS_TARGET_INCLUDE_LIBC_PRIVATE_H_

#ifdef __cplusplus
extern "C" {
#endif

const char	*_getprogname(void);

#ifdef __cplusplus
}
#endif

#endif /* !TESTS_TARGET_INCLUDE_LIBC_PRIVATE_H_ */
