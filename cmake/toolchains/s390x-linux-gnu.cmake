# s390x-linux-gnu.cmake: 64-bit big-endian IBM Z.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(vwarnc_target_name s390x)
set(vwarnc_target_triplet s390x-linux-gnu)
set(vwarnc_target_qemu qemu-s390x)
set(vwarnc_target_processor s390x)
# What the object checks know of the ABI (cmake/toolchains/README.md).
set(vwarnc_abi_elf "ELF64 big IBM S/390")
set(vwarnc_abi_pic_relocs "R_390_(PLT32DBL|PC32DBL|PC16DBL|PLT16DBL|GOTENT|GOTPCDBL)")
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_390_64")
# Code built -fno-pic is position-independent on this ABI as well: no
# object_check_nopic here, object_check_address alone.
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
