# alpha-linux-gnu.cmake: 64-bit little-endian Alpha, where va_list is a structure passed by value, Debian's cross toolchain.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(cross_triplet alpha-linux-gnu)
set(cross_qemu qemu-alpha)
set(CMAKE_SYSTEM_PROCESSOR alpha)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
