# m68k-linux-gnu.cmake: 32-bit big-endian m68k, with 2-byte alignment of int and pointers, Debian's cross toolchain.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(cross_triplet m68k-linux-gnu)
set(cross_qemu qemu-m68k)
set(CMAKE_SYSTEM_PROCESSOR m68k)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
