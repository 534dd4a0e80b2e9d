/* err.h: vwarnc, on top of the host's own <err.h>. */
/* SPDX-License-Identifier: MIT */
#ifndef INCLUDE_ERR_H_
#define INCLUDE_ERR_H_

#if defined(__GNUC__)
/* #include_next is an extension; keep -pedantic callers quiet. */
#pragma GCC system_header
#endif

/*
 * Found as <err.h>, through its own folder, this header stands in front
 * of the host's, which comes next.  Found as <vwarnc/err.h>, its folder
 * is not searched, and the first <err.h> that a search finds is the
 * host's: #include_next would find none where this one was found in
 * the last folder searched, as under /usr/include.
 */
#if defined(__has_include)
#if __has_include(<err_overlay.h>)
#include_next <err.h>
#else
#include <err.h>
#endif
#else
#include_next <err.h>
#endif

#include <vwarnc.h>

#endif /* !INCLUDE_ERR_H_ */
