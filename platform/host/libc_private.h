/* libc_private.h: the library's internal interfaces that vwarnc calls. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef PLATFORM_HOST_LIBC_PRIVATE_H_
#define PLATFORM_HOST_LIBC_PRIVATE_H_

#ifdef __cplusplus
extern "C" {
#endif

const char	*_getprogname(void);

#ifdef __cplusplus
}
#endif

#endif /* !PLATFORM_HOST_LIBC_PRIVATE_H_ */
