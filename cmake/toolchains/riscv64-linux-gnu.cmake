# riscv64-linux-gnu.cmake: 64-bit little-endian RISC-V.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(vwarnc_target_name riscv64)
set(vwarnc_target_triplet riscv64-linux-gnu)
set(vwarnc_target_qemu qemu-riscv64)
set(vwarnc_target_processor riscv64)
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_RISCV_64")
# Code built -fno-pic holds this one first (object_check_nopic).
set(vwarnc_abi_absolute_reloc "R_RISCV_HI20")
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)   # the Debian cross toolchain

# What the object checks know of the ABI (cmake/toolchains/README.md).
set(vwarnc_abi_elf "ELF64 little RISC-V")
# The linker may relax a call or a PC-relative pair (RELAX, ALIGN); the
# compressed forms are RVC_*.
set(vwarnc_abi_pic_relocs
    "R_RISCV_(CALL_PLT|CALL|GOT_HI20|PCREL_HI20|PCREL_LO12_I|PCREL_LO12_S"
    "|RELAX|ALIGN|BRANCH|JAL|RVC_BRANCH|RVC_JUMP)")
string(CONCAT vwarnc_abi_pic_relocs ${vwarnc_abi_pic_relocs})
