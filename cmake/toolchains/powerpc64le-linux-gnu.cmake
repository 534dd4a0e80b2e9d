# powerpc64le-linux-gnu.cmake: 64-bit little-endian PowerPC, ELFv2.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(vwarnc_target_name ppc64le)
set(vwarnc_target_triplet powerpc64le-linux-gnu)
set(vwarnc_target_qemu qemu-ppc64le)
set(vwarnc_target_processor ppc64le)
# What the object checks know of the ABI (cmake/toolchains/README.md).
# ELFv2: no descriptors; the code finds its TOC from .TOC.
set(vwarnc_abi_elf "ELF64 little PowerPC64")
set(vwarnc_abi_pic_relocs "R_PPC64_(REL24|REL14|REL16_HA|REL16_LO|TOC16|TOC16_HA|TOC16_LO|TOC16_DS|TOC16_LO_DS|REL32)")
set(vwarnc_abi_linker_symbols ".TOC.")
set(vwarnc_abi_data ".toc")
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_PPC64_ADDR64")
# Code built -fno-pic is position-independent on this ABI as well: no
# object_check_nopic here, object_check_address alone.
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
