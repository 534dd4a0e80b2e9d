# alpha-linux-gnu.cmake: Alpha.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(vwarnc_target_name alpha)
set(vwarnc_target_triplet alpha-linux-gnu)
set(vwarnc_target_qemu qemu-alpha)
set(vwarnc_target_processor alpha)
# What the object checks know of the ABI (cmake/toolchains/README.md).
# $gp is set from the routine's address (GPDISP); literals are GOT
# entries (LITERAL, LITUSE, HINT) or offsets from $gp.
set(vwarnc_abi_elf "ELF64 little Alpha")
set(vwarnc_abi_pic_relocs "R_ALPHA_(GPDISP|GPRELHIGH|GPRELLOW|GPREL16|GPREL32|LITERAL|LITUSE|HINT|BRADDR|BRSGP|SREL32)")
# A call that does not return (exit) is followed by a no-op, which keeps
# the return address inside the routine and which its FDE leaves out.
set(vwarnc_abi_noreturn_tail 4)
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_ALPHA_REFQUAD")
# Code built -fno-pic is position-independent on this ABI as well: no
# object_check_nopic here, object_check_address alone.
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
