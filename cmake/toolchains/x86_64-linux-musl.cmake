# x86_64-linux-musl.cmake: x86-64 with musl, Debian's musl-tools and musl-dev.
# SPDX-License-Identifier: MIT
#
# C through musl-gcc; C++ through g++ with the same specs, so that only
# musl's headers and the compiler's own are reachable.  There is no C++
# standard library for musl here: the library needs none, and the tests
# that do are left out.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VWARNC_LIBC musl)
set(musl_specs /usr/lib/x86_64-linux-musl/musl-gcc.specs)

set(CMAKE_C_COMPILER musl-gcc)
set(CMAKE_CXX_COMPILER g++)
set(CMAKE_CXX_FLAGS_INIT "-specs=${musl_specs}")

set(CMAKE_FIND_ROOT_PATH /usr/lib/x86_64-linux-musl /usr/include/x86_64-linux-musl)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
