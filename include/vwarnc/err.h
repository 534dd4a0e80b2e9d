/* err.h: vwarnc, on top of the host's own <err.h>. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#if defined(__GNUC__)
/* #include_next is an extension; keep -pedantic callers quiet. */
#pragma GCC system_header
#endif

/*
 * Found as <err.h>, through its own folder, this header stands in front
 * of the host's.  However it is found first (as <err.h>, or as
 * <vwarnc/err.h> from any folder, the last one searched among them, as
 * under /usr/include), it asks for <err.h> from the start of the search:
 * where its own folder is searched, that finds this header again, which
 * passes the search on from that folder to the host's; where it is not,
 * the host's directly.
 */
#if defined(INCLUDE_VWARNC_ERR_H_NEXT_)
#include_next <err.h>
#elif !defined(INCLUDE_VWARNC_ERR_H_)
#define INCLUDE_VWARNC_ERR_H_
#define INCLUDE_VWARNC_ERR_H_NEXT_
#include <err.h>
#undef INCLUDE_VWARNC_ERR_H_NEXT_

/* Beside this folder, whichever of the two a search reaches. */
#include "../vwarnc.h"

#endif /* !INCLUDE_VWARNC_ERR_H_ */
