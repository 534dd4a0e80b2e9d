# powerpc64-linux-gnu.cmake: 64-bit big-endian PowerPC (ELFv1, function descriptors), Debian's cross toolchain.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(cross_triplet powerpc64-linux-gnu)
set(cross_qemu qemu-ppc64)
set(CMAKE_SYSTEM_PROCESSOR ppc64)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
