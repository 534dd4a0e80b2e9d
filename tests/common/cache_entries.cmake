# cache_entries.cmake: a build's cache entries, as CMake's file API
# replies (cache-v2), INTERNAL and STATIC ones too: "NAME=VALUE", a line
# each.
# SPDX-FileCopyrightText: 2027 the vwarnc authors
# SPDX-License-Identifier: MIT
#
#   cmake -DBUILD=DIR [-DMATCHING=REGEX] -P cache_entries.cmake
#
# The entries whose names match REGEX (default: all).  DIR was configured
# with the query in place: check.sh's cache_query writes it.
cmake_minimum_required(VERSION 3.25)
if(NOT DEFINED MATCHING)
  set(MATCHING ".")
endif()
# The newest index names the reply.
file(GLOB indexes "${BUILD}/.cmake/api/v1/reply/index-*.json")
if(NOT indexes)
  message(FATAL_ERROR "no reply of the file API in ${BUILD}: was it configured with the query?")
endif()
list(SORT indexes)
list(POP_BACK indexes index)
file(READ "${index}" json)
string(JSON objects LENGTH "${json}" objects)
set(reply "")
math(EXPR last "${objects} - 1")
foreach(i RANGE ${last})
  string(JSON kind GET "${json}" objects ${i} kind)
  if(kind STREQUAL "cache")
    string(JSON reply GET "${json}" objects ${i} jsonFile)
  endif()
endforeach()
if(NOT reply)
  message(FATAL_ERROR "no cache in the reply of ${BUILD}")
endif()
file(READ "${BUILD}/.cmake/api/v1/reply/${reply}" json)
string(JSON entries LENGTH "${json}" entries)
math(EXPR last "${entries} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${json}" entries ${i} name)
  if(name MATCHES "${MATCHING}")
    string(JSON value GET "${json}" entries ${i} value)
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${name}=${value}")
  endif()
endforeach()
