# abi.cmake: the shared library's ABI against the committed baseline: its
# types too, which the symbols file does not see.  Types need debug
# information, so a copy of the library is built with it.  Included from
# CMakeLists.txt.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
if(NOT VWARNC_BUILD_SHARED)
  message(STATUS "vwarnc: no shared library: abi_check left out")
  return()
endif()
find_program(ABIDIFF abidiff)
find_program(ABIDW abidw)
if(NOT ABIDIFF OR NOT ABIDW)
  vwarnc_tool_missing(abidiff abigail-tools abi_check)
  return()
endif()

# abidw orders its description by the debug information's paths: mapped,
# a checkout gives the same baseline wherever it lies.
vwarnc_module_object(vwarnc_abi_obj FLAGS -g
  -ffile-prefix-map=${PROJECT_SOURCE_DIR}/= -ffile-prefix-map=${PROJECT_BINARY_DIR}/=)
vwarnc_shared_library(vwarnc_abi vwarnc_abi_obj)
set_target_properties(vwarnc_abi PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/abi)
set(abi_baseline ${PROJECT_SOURCE_DIR}/packaging/libvwarnc.so.1.abi)
# The earlier releases' baselines of the same SONAME, from which the
# library may only have added names.
file(GLOB abi_earlier ${PROJECT_SOURCE_DIR}/packaging/libvwarnc.so.1-*.abi)
# Run on a deliberate change of the ABI: names added, under a version
# node of the release that adds them, keep the SONAME (the earlier
# baseline is kept beside it); a name removed or changed needs a new
# one.
add_custom_target(abi_baseline
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/abi_check.sh -w ${ABIDW} ${abi_baseline}
          $<TARGET_FILE:vwarnc_abi>
  COMMENT "Writing the ABI baseline of the shared library"
  VERBATIM)

# The baseline holds GCC's description of the types; clang's differs
# where nothing changed (va_list's record, declared only).
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  vwarnc_test(abi_check SKIP "the ABI baseline is read from GCC debug information, and ${CMAKE_CXX_COMPILER_ID} describes va_list otherwise")
  return()
endif()
vwarnc_test(abi_check
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/abi_check.sh ${ABIDIFF} ${ABIDW} ${abi_baseline}
          $<TARGET_FILE:vwarnc_abi> ${abi_earlier})

# The same check refuses a copy without debug information.
set(abi_stripped ${CMAKE_CURRENT_BINARY_DIR}/abi/$<CONFIG>/libvwarnc-nodebug.so)
add_custom_command(OUTPUT ${abi_stripped}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/abi/$<CONFIG>
  COMMAND ${CMAKE_OBJCOPY} --strip-debug $<TARGET_FILE:vwarnc_abi> ${abi_stripped}
  DEPENDS vwarnc_abi
  COMMENT "Stripping a copy of the ABI library of its debug information"
  VERBATIM)
add_custom_target(vwarnc_abi_nodebug ALL DEPENDS ${abi_stripped})
vwarnc_test(abi_check_nodebug
  ENVIRONMENT "VWARNC_EXPECTED_FAULT=the library's types can be read: abidw describes its functions|no"
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/abi_check.sh ${ABIDIFF} ${ABIDW} ${abi_baseline}
          ${abi_stripped})

# The baseline byte for byte, as abi_baseline writes it: from a build with
# the project's own flags alone, as the baseline was written.  A
# configuration with -g (Debug, RelWithDebInfo) gives the platform layer
# debug information too, which abidw describes, paths and all; a
# multi-config build decides at test time.
if(CMAKE_C_FLAGS OR CMAKE_CXX_FLAGS)
  vwarnc_test(abi_baseline_check SKIP "the build's own flags (CMAKE_CXX_FLAGS) change how abidw describes the library; abi_check compares its ABI")
  return()
endif()
set(debug_configs "")
foreach(config IN LISTS CMAKE_CONFIGURATION_TYPES CMAKE_BUILD_TYPE)
  string(TOUPPER "${config}" upper)
  if(" ${CMAKE_CXX_FLAGS_${upper}} " MATCHES " -g")
    list(APPEND debug_configs ${config})
  endif()
endforeach()
set(debug_skip "")
if(debug_configs)
  list(JOIN debug_configs , debug_configs)
  set(debug_skip "$<$<CONFIG:${debug_configs}>:the $<CONFIG> configuration's -g gives the platform layer debug information, which abidw describes too; abi_check compares the ABI>")
endif()
vwarnc_test(abi_baseline_check CAN_SKIP
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/abi_check.sh -c ${ABIDW} ${abi_baseline}
          $<TARGET_FILE:vwarnc_abi> "${debug_skip}")
