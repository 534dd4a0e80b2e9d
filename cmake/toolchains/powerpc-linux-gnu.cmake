# powerpc-linux-gnu.cmake: 32-bit big-endian PowerPC, Debian's cross toolchain.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(cross_triplet powerpc-linux-gnu)
set(cross_qemu qemu-ppc)
set(CMAKE_SYSTEM_PROCESSOR powerpc)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
