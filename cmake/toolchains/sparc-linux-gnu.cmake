# sparc-linux-gnu.cmake: 32-bit SPARC V8+, big-endian.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
#
# Debian builds it with its 64-bit SPARC toolchain and -m32, once that
# toolchain's multilib package is in; its libraries lie in lib32.
set(vwarnc_target_name sparc)
set(vwarnc_target_triplet sparc-linux-gnu)
set(vwarnc_target_processor sparc)
set(vwarnc_target_toolchain sparc64-linux-gnu)
set(vwarnc_target_flags -m32)
set(vwarnc_target_packages g++-multilib-sparc64-linux-gnu)
set(vwarnc_target_qemu qemu-sparc32plus)
# What the object checks know of the ABI (cmake/toolchains/README.md).
# The assembler marks an object v8+ where its code uses V9 instructions,
# plain SPARC where it does not (warnc's); the two link together.
set(vwarnc_abi_elf "ELF32 big Sparc v8+|ELF32 big Sparc")
set(vwarnc_abi_pic_relocs "R_SPARC_(WPLT30|WDISP30|GOT10|GOT13|GOT22|PC10|PC22|DISP32)")
# An address word in the code gives this relocation: the control that
# object_check must refuse (object_check_address).
set(vwarnc_abi_address_reloc "R_SPARC_32")
# Code built -fno-pic holds this one first (object_check_nopic).
set(vwarnc_abi_absolute_reloc "R_SPARC_HI22")
include(${CMAKE_CURRENT_LIST_DIR}/linux-gnu-cross.cmake)
# qemu looks for the loader in /lib of its root: a root of the build's
# own, whose lib is the 32-bit libraries' folder (Debian has none).
if(NOT CMAKE_SCRIPT_MODE_FILE)
  file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/qemu-root)
  file(CREATE_LINK /usr/${vwarnc_target_toolchain}/lib32 ${CMAKE_BINARY_DIR}/qemu-root/lib SYMBOLIC)
endif()
set(CMAKE_CROSSCOMPILING_EMULATOR ${vwarnc_target_qemu} -L ${CMAKE_BINARY_DIR}/qemu-root)
