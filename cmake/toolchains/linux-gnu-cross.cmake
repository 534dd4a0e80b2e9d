# linux-gnu-cross.cmake: what every Debian cross toolchain file shares.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
#
# The including file is a target's: it sets the facts that this file
# uses (vwarnc_target_*; README.md names them) before including it, which
# makes a Debian cross toolchain of them; anything after the include may
# change what it set (the emulator, say).  A build that reads the facts
# alone (a native one, for its object checks) sets
# vwarnc_target_facts_only first.
if(vwarnc_target_facts_only)
  return()
endif()
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR ${vwarnc_target_processor})

# Debian's cross toolchain is the triplet's own unless the target names
# another's (vwarnc_target_toolchain), with the flags that pick the ABI
# (vwarnc_target_flags), which go into every compile and link.
if(NOT vwarnc_target_toolchain)
  set(vwarnc_target_toolchain ${vwarnc_target_triplet})
endif()
set(CMAKE_C_COMPILER ${vwarnc_target_toolchain}-gcc ${vwarnc_target_flags})
set(CMAKE_CXX_COMPILER ${vwarnc_target_toolchain}-g++ ${vwarnc_target_flags})

set(CMAKE_FIND_ROOT_PATH /usr/${vwarnc_target_toolchain})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# ctest runs the target's programs under user-mode emulation.
set(CMAKE_CROSSCOMPILING_EMULATOR ${vwarnc_target_qemu} -L /usr/${vwarnc_target_toolchain})
