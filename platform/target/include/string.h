/* string.h: model of the target C library's <string.h>, what vwarnc uses. */
/* SPDX-License-Identifier: MIT */
#ifndef PLATFORM_TARGET_INCLUDE_STRING_H_
#define PLATFORM_TARGET_INCLUDE_STRING_H_

#ifdef __cplusplus
extern "C" {
#endif

char	*strerror(int);

#ifdef __cplusplus
}
#endif

#endif /* !PLATFORM_TARGET_INCLUDE_STRING_H_ */
