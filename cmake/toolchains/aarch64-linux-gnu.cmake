# aarch64-linux-gnu.cmake: 64-bit ARM.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(vwarnc_target_name aarch64)
set(vwarnc_target_triplet aarch64-linux-gnu)
set(vwarnc_target_qemu qemu-aarch64)
set(vwarnc_target_processor aarch64)
# What the object checks know of the ABI (cmake/toolchains/README.md).
# ADD_ABS_LO12_NC is the offset within the 4 KiB page that ADRP found.
set(vwarnc_abi_elf "ELF64 little AArch64")
set(vwarnc_abi_pic_relocs "R_AARCH64_(CALL26|JUMP26|ADR_PREL_PG_HI21|ADR_PREL_LO21|ADD_ABS_LO12_NC|ADR_GOT_PAGE|LD64_GOT_LO12_NC|LD64_GOTPAGE_LO15)")
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_AARCH64_ABS64")
# Code built -fno-pic holds this one first (object_check_nopic).
set(vwarnc_abi_absolute_reloc "R_AARCH64_LDST64_ABS_LO12_NC")
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
