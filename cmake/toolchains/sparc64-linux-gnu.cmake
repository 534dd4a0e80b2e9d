# sparc64-linux-gnu.cmake: 64-bit SPARC.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(vwarnc_target_name sparc64)
set(vwarnc_target_triplet sparc64-linux-gnu)
set(vwarnc_target_qemu qemu-sparc64)
set(vwarnc_target_processor sparc64)
# What the object checks know of the ABI (cmake/toolchains/README.md).
# The GOT is found from the PC by a thunk of the compiler's own.
set(vwarnc_abi_elf "ELF64 big Sparc v9")
set(vwarnc_abi_pic_relocs "R_SPARC_(WPLT30|WDISP30|WDISP19|GOT10|GOT13|GOT22|PC10|PC22|DISP32)")
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_SPARC_64")
# Code built -fno-pic holds this one first (object_check_nopic).
set(vwarnc_abi_absolute_reloc "R_SPARC_HI22")
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
