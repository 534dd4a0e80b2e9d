/* err.h: vwarnc, on top of the host's own <err.h>. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#if defined(__GNUC__)
/* #include_next is an extension; keep -pedantic callers quiet. */
#pragma GCC system_header
#endif

/*
 * Found as <err.h>, through its own folder, this header stands in front
 * of the host's, which comes next.  Found as <vwarnc/err.h>, the host's
 * is the next <err.h> after the folder above this one, unless this
 * folder is searched later still: the search then finds this header
 * again, which passes it on from here.  Where this folder is not
 * searched at all, the first <err.h> that a search finds is the host's:
 * #include_next would find none where this one was found in the last
 * folder searched, as under /usr/include.
 */
#if defined(INCLUDE_VWARNC_ERR_H_NEXT_)
#include_next <err.h>
#elif !defined(INCLUDE_VWARNC_ERR_H_)
#define INCLUDE_VWARNC_ERR_H_
#define INCLUDE_VWARNC_ERR_H_NEXT_
#if defined(__has_include)
#if __has_include(<err_overlay.h>)
#include_next <err.h>
#else
#include <err.h>
#endif
#else
#include_next <err.h>
#endif
#undef INCLUDE_VWARNC_ERR_H_NEXT_

/* Beside this folder, whichever of the two a search reaches. */
#include "../vwarnc.h"

#endif /* !INCLUDE_VWARNC_ERR_H_ */
