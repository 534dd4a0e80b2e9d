# hppa-linux-gnu.cmake: 32-bit PA-RISC.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(vwarnc_target_name hppa)
set(vwarnc_target_triplet hppa-linux-gnu)
set(vwarnc_target_qemu qemu-hppa)
set(vwarnc_target_processor hppa)
# What the object checks know of the ABI (cmake/toolchains/README.md).
# DLT entries (the GOT) and PC-relative calls through stubs.
set(vwarnc_abi_elf "ELF32 big HPPA")
set(vwarnc_abi_pic_relocs "R_PARISC_(DLTIND14R|DLTIND14F|DLTIND21L|DLTREL14R|DLTREL21L|PCREL17F|PCREL22F|PCREL14R|PCREL21L|PCREL32)")
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_PARISC_DIR32")
# Code built -fno-pic holds this one first (object_check_nopic).
set(vwarnc_abi_absolute_reloc "R_PARISC_DIR14R")
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
