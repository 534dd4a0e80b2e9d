# mips-linux-gnu.cmake: 32-bit big-endian MIPS (o32), Debian's cross toolchain.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(cross_triplet mips-linux-gnu)
set(cross_qemu qemu-mips)
set(CMAKE_SYSTEM_PROCESSOR mips)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
