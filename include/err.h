/* err.h: vwarnc, on top of the host's own <err.h>. */
#ifndef INCLUDE_ERR_H_
#define INCLUDE_ERR_H_

#if defined(__GNUC__)
/* #include_next is an extension; keep -pedantic callers quiet. */
#pragma GCC system_header
#endif

#if defined(__has_include_next)
#if __has_include_next(<err.h>)
#include_next <err.h>
#endif
#endif

#include <stdarg.h>

#ifdef __cplusplus
extern "C" {
#endif

/*
 * GCC checks the format of a direct call, but in C it also flags a null
 * format, which is valid here; its C callers go unchecked.
 */
void	vwarnc(int, const char *, va_list)
#if defined(__clang__) || (defined(__GNUC__) && defined(__cplusplus))
	    __attribute__((__format__(__printf__, 2, 0)))
#endif
	    ;

#ifdef __cplusplus
}
#endif

#endif /* !INCLUDE_ERR_H_ */
