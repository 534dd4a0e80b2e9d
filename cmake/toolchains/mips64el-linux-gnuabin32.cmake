# mips64el-linux-gnuabin32.cmake: little-endian MIPS n32, 32-bit pointers in 64-bit registers.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(vwarnc_target_name mipsn32el)
set(vwarnc_target_triplet mips64el-linux-gnuabin32)
set(vwarnc_target_qemu qemu-mipsn32el)
set(vwarnc_target_processor mips64el)
# Debian has no toolchain of n32's own: n64's compiles for it with
# -mabi=n32 once its multilib package is in, and its libraries lie in
# n64's folder (lib32).
set(vwarnc_target_toolchain mips64el-linux-gnuabi64)
set(vwarnc_target_flags -mabi=n32)
set(vwarnc_target_packages g++-multilib-mips64el-linux-gnuabi64)
# What the object checks know of the ABI (cmake/toolchains/README.md).
# n32 PIC takes n64's relocations; its $gp set-up, %hi(%neg(%gp_rel(f))),
# is one composed relocation, which a 32-bit object writes as three at
# one place: GPREL16 against the function, then SUB and HI16 (or LO16)
# against no symbol.
set(vwarnc_abi_elf "ELF32 little MIPS R3000")
set(vwarnc_abi_pic_relocs "R_MIPS_(CALL16|GOT_DISP|GOT_PAGE|GOT_OFST|JALR|GPREL16|GPREL32|PC16)")
set(vwarnc_abi_symbol_relocs "R_MIPS_SUB() R_MIPS_HI16() R_MIPS_LO16()")
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_MIPS_32")
# Code built -fno-pic holds this one first (object_check_nopic).
set(vwarnc_abi_absolute_reloc "R_MIPS_26")
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
