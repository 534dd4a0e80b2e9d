# i686-linux-gnu.cmake: 32-bit x86, where va_list is a plain pointer, Debian's cross toolchain.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(cross_triplet i686-linux-gnu)
set(cross_qemu qemu-i386)
set(CMAKE_SYSTEM_PROCESSOR i686)
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
