/* want_version.h: the header's version macros are the version found. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
#ifndef TESTS_DISTRIBUTION_CONSUMER_WANT_VERSION_H_
#define TESTS_DISTRIBUTION_CONSUMER_WANT_VERSION_H_

/*
 * WANT_MAJOR, WANT_MINOR and WANT_PATCH are the version that the build
 * found: pkg-config --modversion, or find_package's vwarnc_VERSION.
 */
#if !defined(WANT_MAJOR) || !defined(WANT_MINOR) || !defined(WANT_PATCH)
#error "the build names no version found: define WANT_MAJOR, WANT_MINOR and WANT_PATCH"
#endif
#if !defined(VWARNC_VERSION_MAJOR) || VWARNC_VERSION_MAJOR != WANT_MAJOR || \
    VWARNC_VERSION_MINOR != WANT_MINOR || VWARNC_VERSION_PATCH != WANT_PATCH
#error "the header's VWARNC_VERSION_MAJOR, _MINOR and _PATCH are not the version found"
#endif
#if VWARNC_VERSION != WANT_MAJOR * 10000 + WANT_MINOR * 100 + WANT_PATCH
#error "VWARNC_VERSION is not major * 10000 + minor * 100 + patch"
#endif

#endif /* !TESTS_DISTRIBUTION_CONSUMER_WANT_VERSION_H_ */
