# x86_64-linux-gnu.cmake: x86-64.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# The host's own ABI: the matrix runs no cross build of it.
set(vwarnc_target_name x86_64)
set(vwarnc_target_triplet x86_64-linux-gnu)
set(vwarnc_target_qemu qemu-x86_64)
set(vwarnc_target_processor x86_64)
set(vwarnc_target_matrix OFF)
# What the object checks know of the ABI (cmake/toolchains/README.md).
set(vwarnc_abi_elf "ELF64 little X86-64")
set(vwarnc_abi_pic_relocs "R_X86_64_(PLT32|PC32|GOTPCREL|GOTPCRELX|REX_GOTPCRELX)")
set(vwarnc_abi_absolute_reloc "R_X86_64_32")
set(vwarnc_abi_call_flags "-fno-plt")
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_X86_64_64")
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
