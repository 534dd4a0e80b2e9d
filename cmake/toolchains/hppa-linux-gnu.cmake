# hppa-linux-gnu.cmake: 32-bit big-endian PA-RISC, where the stack grows upward, Debian's cross toolchain.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(cross_triplet hppa-linux-gnu)
set(cross_qemu qemu-hppa)
set(CMAKE_SYSTEM_PROCESSOR hppa)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
