/* err_overlay.h: marks the folder of the <err.h> overlay; declares nothing. */
/* SPDX-License-Identifier: MIT */
