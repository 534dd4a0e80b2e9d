# powerpc64-linux-gnu.cmake: 64-bit big-endian PowerPC, ELFv1.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(vwarnc_target_name powerpc64)
set(vwarnc_target_triplet powerpc64-linux-gnu)
set(vwarnc_target_qemu qemu-ppc64)
set(vwarnc_target_processor ppc64)
# What the object checks know of the ABI (cmake/toolchains/README.md).
# ELFv1: a function's symbol names its descriptor in .opd, which the
# loader relocates; the code reaches addresses through the TOC.
set(vwarnc_abi_elf "ELF64 big PowerPC64")
set(vwarnc_abi_pic_relocs "R_PPC64_(REL24|REL14|TOC16|TOC16_HA|TOC16_LO|TOC16_DS|TOC16_LO_DS|REL32)")
set(vwarnc_abi_data ".opd .toc")
set(vwarnc_abi_descriptors "ON")
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_PPC64_ADDR64")
# Code built -fno-pic is position-independent on this ABI as well: no
# object_check_nopic here, object_check_address alone.
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
