/* err_overlay.h: marks the folder of the <err.h> overlay; declares nothing. */
/* SPDX-FileCopyrightText: 2026 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
