# x86_64-linux-musl.cmake: x86-64 with musl, Debian's musl-tools and musl-dev.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
#
# C and C++ through musl-gcc, the gcc driver that searches musl's headers
# and the compiler's own alone, and links musl's crt and libc.  There is
# no C++ standard library for musl here: the library needs none, and the
# tests that do are left out.
set(vwarnc_target_facts_only ON)
include(${CMAKE_CURRENT_LIST_DIR}/x86_64-linux-gnu.cmake)
unset(vwarnc_target_facts_only)
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VWARNC_LIBC musl)

set(CMAKE_C_COMPILER musl-gcc)
set(CMAKE_CXX_COMPILER musl-gcc)

set(CMAKE_FIND_ROOT_PATH /usr/lib/x86_64-linux-musl /usr/include/x86_64-linux-musl)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
