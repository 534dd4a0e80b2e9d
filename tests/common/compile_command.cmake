# compile_command.cmake: the compile of an object in a compilation
# database (compile_commands.json), read as JSON: its folder, then its
# command, a line each.
# SPDX-FileCopyrightText: 2027 the vwarnc authors
# SPDX-License-Identifier: MIT
#
#   cmake -DDATABASE=FILE -DOBJECT=PATH -P compile_command.cmake
#
# The entry is the one whose command names the object by its path below
# its target's folder (CMakeFiles/TARGET.dir/...), a configuration's
# folder included.
cmake_minimum_required(VERSION 3.25)
file(READ "${DATABASE}" json)
string(JSON entries LENGTH "${json}")
# Ninja's object paths keep a "./" that its commands do not.
cmake_path(SET object NORMALIZE "${OBJECT}")
string(REGEX REPLACE "^.*/(CMakeFiles/)" "\\1" below "${object}")
math(EXPR last "${entries} - 1")
foreach(i RANGE ${last})
  string(JSON command GET "${json}" ${i} command)
  string(FIND "${command}" "${below}" at)
  if(at GREATER -1)
    string(JSON directory GET "${json}" ${i} directory)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${directory}")
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${command}")
    return()
  endif()
endforeach()
message(FATAL_ERROR "no compile of ${below} in ${DATABASE}")
