# m68k-linux-gnu.cmake: Motorola 68000.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(vwarnc_target_name m68k)
set(vwarnc_target_triplet m68k-linux-gnu)
set(vwarnc_target_qemu qemu-m68k)
set(vwarnc_target_processor m68k)
# What the object checks know of the ABI (cmake/toolchains/README.md).
set(vwarnc_abi_elf "ELF32 big MC68000")
set(vwarnc_abi_pic_relocs "R_68K_(PLT32|PLT16|PLT8|GOT32|GOT16|GOT8|GOT32O|GOT16O|GOT8O|PC32|PC16|PC8)")
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_68K_32")
# Code built -fno-pic holds this one first (object_check_nopic).
set(vwarnc_abi_absolute_reloc "R_68K_32")
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
