# wasm32-wasi.cmake: WebAssembly for WASI programs, against wasi-libc.
# SPDX-FileCopyrightText: 2027 the vwarnc authors
# SPDX-License-Identifier: MIT
#
# clang and lld for wasm32, wasi-libc's headers and libraries in Debian's
# sysroot (/usr), Node's node:wasi as the runner.  Static only: a WASI
# program is one module, which links no shared library.
set(vwarnc_target_name wasm32)
set(vwarnc_target_triplet wasm32-wasi)
set(vwarnc_target_processor wasm32)
# No Debian cross toolchain of the triplet: LLVM's, wasi-libc and Node.
# Debian's unversioned names, which follow its default clang (the C++
# library's brings its ABI library).
set(vwarnc_target_toolchain_packages clang lld llvm wasi-libc libclang-rt-dev-wasm32
    libc++-dev-wasm32 nodejs)
# A wasm object, which LLVM's tools read and objcopy cannot rename in:
# the archive's copies are compiled under the reserved names instead.
set(vwarnc_abi_format wasm)
# Its format and machine, as llvm-readobj --file-headers names them.
set(vwarnc_abi_wasm "WASM wasm32")
# The stack's global, which the linker provides.
set(vwarnc_abi_linker_symbols __stack_pointer)

# CMake has no WASI platform of its own: Generic, which links statically.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(VWARNC_LIBC wasi-libc)
set(CMAKE_C_COMPILER clang)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)
set(CMAKE_CXX_COMPILER clang++)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_SYSROOT /usr)
set(CMAKE_AR llvm-ar)
set(CMAKE_RANLIB llvm-ranlib)
set(CMAKE_NM llvm-nm)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
# Node 18, Debian's, asks for the flag; Node 20 takes it too.
set(CMAKE_CROSSCOMPILING_EMULATOR node --no-warnings --experimental-wasi-unstable-preview1
    ${CMAKE_CURRENT_LIST_DIR}/../../build-aux/wasi-run.mjs)
