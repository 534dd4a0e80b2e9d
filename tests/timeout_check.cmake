# timeout_check.cmake: every test of the suite has a time limit of its own,
# and the label of its folder (line, object, target or distribution).
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
#
#   cmake -DCTEST=... -DBUILD_DIR=... [-DCONFIG=...] -P timeout_check.cmake
#
# A test without one hangs until the caller's catch-all limit, if any;
# the limits are read as ctest itself sees them, discovered tests included.
# ctest writes its logs in the tree that it reads: it reads a copy of the
# build's test files here, so that the run that holds this test keeps its
# own logs whole.
string(RANDOM LENGTH 8 tag)
set(copy ${BUILD_DIR}/Testing/timeout_check-${tag})
file(GLOB_RECURSE testfiles RELATIVE ${BUILD_DIR} ${BUILD_DIR}/*CTestTestfile.cmake)
foreach(f IN LISTS testfiles)
  if(NOT f MATCHES "^Testing/")
    get_filename_component(dir ${copy}/${f} DIRECTORY)
    file(COPY ${BUILD_DIR}/${f} DESTINATION ${dir})
  endif()
endforeach()
if(CONFIG)
  set(config -C ${CONFIG})
endif()
execute_process(COMMAND ${CTEST} --test-dir ${copy} ${config} --show-only=json-v1
                OUTPUT_VARIABLE json RESULT_VARIABLE rc ERROR_VARIABLE err)
file(REMOVE_RECURSE ${copy})
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ctest --show-only=json-v1 failed: ${err}")
endif()
string(JSON count LENGTH "${json}" tests)
set(without "")
set(unlabelled "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${json}" tests ${i} name)
  set(limit 0)
  set(labels "")
  string(JSON nprops ERROR_VARIABLE none LENGTH "${json}" tests ${i} properties)
  if(NOT none)
    math(EXPR plast "${nprops} - 1")
    foreach(j RANGE ${plast})
      string(JSON property GET "${json}" tests ${i} properties ${j} name)
      if(property STREQUAL "TIMEOUT")
        string(JSON limit GET "${json}" tests ${i} properties ${j} value)
      elseif(property STREQUAL "LABELS")
        string(JSON labels GET "${json}" tests ${i} properties ${j} value)
      endif()
    endforeach()
  endif()
  if(NOT limit GREATER 0)
    list(APPEND without ${name})
  endif()
  if(NOT labels MATCHES "\"(line|object|target|distribution)\"")
    list(APPEND unlabelled ${name})
  endif()
endforeach()
if(without)
  list(JOIN without "\n  " list)
  message(FATAL_ERROR "tests without a time limit:\n  ${list}")
endif()
if(unlabelled)
  list(JOIN unlabelled "\n  " list)
  message(FATAL_ERROR "tests without their folder's label:\n  ${list}")
endif()
message(STATUS "all ${count} tests have a time limit and their folder's label")
