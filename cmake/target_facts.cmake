# target_facts.cmake: a target's facts (vwarnc_target_*, vwarnc_abi_*), as CMake reads them.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
#
#   cmake -DTOOLCHAIN=FILE -P cmake/target_facts.cmake
#
# prints the facts that the toolchain file FILE sets, a line each,
# NAME=VALUE, for the scripts that need them before any build; a build
# writes its own in the same form (tests/CMakeLists.txt).  The
# toolchain file is read by CMake alone, whatever its layout.

# vwarnc_target_facts(VAR): the facts set in the caller's scope, as lines
function(vwarnc_target_facts var)
  get_cmake_property(names VARIABLES)
  set(lines "")
  foreach(name IN LISTS names)
    if(name MATCHES "^vwarnc_(target|abi)_" AND NOT name STREQUAL "vwarnc_target_facts_only")
      string(APPEND lines "${name}=${${name}}\n")
    endif()
  endforeach()
  set(${var} "${lines}" PARENT_SCOPE)
endfunction()

if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  if(NOT TOOLCHAIN)
    message(FATAL_ERROR "usage: cmake -DTOOLCHAIN=FILE -P ${CMAKE_CURRENT_LIST_FILE}")
  endif()
  include(${TOOLCHAIN})
  vwarnc_target_facts(lines)
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${lines}")
endif()
