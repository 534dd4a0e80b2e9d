# lint_database.cmake: the compilation database that the linters read
# holds a compile of every source of the library, each file once at
# least, so that none is judged with flags borrowed from another or left
# out unseen.
# SPDX-FileCopyrightText: 2027 the vwarnc authors
# SPDX-License-Identifier: MIT
#
#   cmake -DDATABASE=compile_commands.json -DSOURCES=FILE;... -P lint_database.cmake
cmake_minimum_required(VERSION 3.25)
file(READ "${DATABASE}" json)
string(JSON entries LENGTH "${json}")
set(files "")
if(entries GREATER 0)
  math(EXPR last "${entries} - 1")
  foreach(i RANGE ${last})
    string(JSON file GET "${json}" ${i} file)
    list(APPEND files "${file}")
  endforeach()
endif()
set(missing "")
foreach(source IN LISTS SOURCES)
  if(source IN_LIST files)
    message("ok: the database compiles ${source}")
  else()
    message("FAIL: the database compiles ${source}")
    list(APPEND missing "${source}")
  endif()
endforeach()
if(missing)
  message(FATAL_ERROR "no compile of: ${missing}")
endif()
