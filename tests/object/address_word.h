/* address_word.h: an address word in the code, as no position-independent code holds. */
/* SPDX-FileCopyrightText: 2027 the vwarnc authors */
/* SPDX-License-Identifier: MIT */
/*
 * Included into a copy of the module (-include), for the control that
 * object_check must refuse on every ELF target: the word is the
 * target's absolute relocation of an address, against a symbol that the
 * module names already.  A code section of its own, beside .text, whose
 * size ELFv1's check takes for the routine's.
 */
__asm__(".pushsection .text.address_word,\"ax\"\n\t.balign 8\n\t.dc.a stderr\n\t.popsection");
