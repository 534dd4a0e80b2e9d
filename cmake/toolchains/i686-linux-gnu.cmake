# i686-linux-gnu.cmake: 32-bit x86.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(vwarnc_target_name i686)
set(vwarnc_target_triplet i686-linux-gnu)
set(vwarnc_target_qemu qemu-i386)
set(vwarnc_target_processor i686)
# What the object checks know of the ABI (cmake/toolchains/README.md).
set(vwarnc_abi_elf "ELF32 little 80386")
set(vwarnc_abi_pic_relocs "R_386_(PLT32|PC32|GOTPC|GOTOFF|GOT32|GOT32X)")
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_386_32")
# Code built -fno-pic holds this one first (object_check_nopic).
set(vwarnc_abi_absolute_reloc "R_386_32")
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
