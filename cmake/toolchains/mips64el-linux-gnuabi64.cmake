# mips64el-linux-gnuabi64.cmake: 64-bit little-endian MIPS (n64), Debian's cross toolchain.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(cross_triplet mips64el-linux-gnuabi64)
set(cross_qemu qemu-mips64el)
set(CMAKE_SYSTEM_PROCESSOR mips64el)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
