# sparc64-linux-gnu.cmake: 64-bit big-endian SPARC (stack bias, register windows), Debian's cross toolchain.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(cross_triplet sparc64-linux-gnu)
set(cross_qemu qemu-sparc64)
set(CMAKE_SYSTEM_PROCESSOR sparc64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
