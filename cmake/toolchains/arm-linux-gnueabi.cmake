# arm-linux-gnueabi.cmake: 32-bit ARM, the soft-float EABI.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(vwarnc_target_name armel)
set(vwarnc_target_triplet arm-linux-gnueabi)
set(vwarnc_target_qemu qemu-arm)
set(vwarnc_target_processor arm)
# What the object checks know of the ABI (cmake/toolchains/README.md).
# EHABI, as on arm.
set(vwarnc_abi_elf "ELF32 little ARM")
set(vwarnc_abi_pic_relocs "R_ARM_(THM_CALL|THM_JUMP24|CALL|JUMP24|PLT32|GOT_BREL|GOT_PREL|BASE_PREL|REL32|THM_MOVW_PREL_NC|THM_MOVT_PREL|MOVW_PREL_NC|MOVT_PREL)")
# __aeabi_unwind_cpp_pr0 unwinds a short description, pr1 the longer one
# of a routine that takes a variable list (warnc).
set(vwarnc_abi_linker_symbols "__aeabi_unwind_cpp_pr0 __aeabi_unwind_cpp_pr1")
set(vwarnc_abi_unwind "arm_exidx")
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_ARM_ABS32")
# Code built -fno-pic holds this one first (object_check_nopic).
set(vwarnc_abi_absolute_reloc "R_ARM_ABS32")
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
