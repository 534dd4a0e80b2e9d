# mips64-linux-gnuabi64.cmake: 64-bit big-endian MIPS, n64.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(vwarnc_target_name mips64)
set(vwarnc_target_triplet mips64-linux-gnuabi64)
set(vwarnc_target_qemu qemu-mips64)
set(vwarnc_target_processor mips64)
# What the object checks know of the ABI (cmake/toolchains/README.md).
# n64 PIC, as on mips64el.
set(vwarnc_abi_elf "ELF64 big MIPS R3000")
set(vwarnc_abi_pic_relocs "R_MIPS_(CALL16|GOT_DISP|GOT_PAGE|GOT_OFST|JALR|GPREL16|GPREL32|PC16)")
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_MIPS_64")
# Code built -fno-pic is position-independent on this ABI as well: no
# object_check_nopic here, object_check_address alone.
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
