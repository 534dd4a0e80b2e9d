# mipsel-linux-gnu.cmake: 32-bit little-endian MIPS, o32.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(vwarnc_target_name mipsel)
set(vwarnc_target_triplet mipsel-linux-gnu)
set(vwarnc_target_qemu qemu-mipsel)
set(vwarnc_target_processor mipsel)
# What the object checks know of the ABI (cmake/toolchains/README.md).
# o32 PIC, as on mips.
set(vwarnc_abi_elf "ELF32 little MIPS R3000")
set(vwarnc_abi_pic_relocs "R_MIPS_(CALL16|GOT16|JALR|GPREL16|GPREL32|PC16)")
# _gp_disp for PIC code; __gnu_local_gp, which non-PIC code names, is the
# linker's too (object_check_nopic's object).
set(vwarnc_abi_linker_symbols "_gp_disp __gnu_local_gp")
set(vwarnc_abi_symbol_relocs "R_MIPS_HI16(_gp_disp) R_MIPS_LO16(_gp_disp)")
set(vwarnc_abi_paired_relocs "R_MIPS_LO16:R_MIPS_GOT16")
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_MIPS_32")
# Code built -fno-pic holds this one first (object_check_nopic).
set(vwarnc_abi_absolute_reloc "R_MIPS_HI16")
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
