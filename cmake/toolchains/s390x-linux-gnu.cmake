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
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
