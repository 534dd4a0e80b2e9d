# exit_check.cmake: one exiting case of c_runner (c_runner.exits.*), in a
# process of its own, checked from outside it.
# SPDX-FileCopyrightText: 2027 the vwarnc authors
# SPDX-License-Identifier: MIT
#
#   cmake -DRUNNER=PROGRAM -DCASE=NAME [-DLAUNCHER=LIST] -P exit_check.cmake
#
# The case writes, on a fully buffered stdout that it never flushes,
# "exit N", a newline and the line that it expects, then ends the process
# by the routine; an atexit handler adds "atexit ran".  The routine must
# write exactly that line on stderr and end the process with status N,
# after the handler ran and stdout was flushed.  No fork: this works
# where the program cannot make a process (WASI).
execute_process(COMMAND ${LAUNCHER} ${RUNNER} ${CASE}
                OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT out MATCHES "^exit ([0-9]+)\n")
  message(FATAL_ERROR "FAIL: stdout, fully buffered, reached its pipe at exit\n  stdout: \"${out}\"\n  stderr: \"${err}\"\n  status: ${status}")
endif()
set(eval ${CMAKE_MATCH_1})
string(LENGTH "exit ${eval}\n" skip)
string(SUBSTRING "${out}" ${skip} -1 rest)
string(LENGTH "${rest}" size)
set(want "${rest}")
set(handler "")
if(size GREATER_EQUAL 11)
  math(EXPR at "${size} - 11")
  string(SUBSTRING "${rest}" 0 ${at} want)
  string(SUBSTRING "${rest}" ${at} -1 handler)
endif()
set(failed OFF)
function(check what expected actual)
  if(actual STREQUAL expected)
    message("ok: ${what}")
  else()
    message("FAIL: ${what}\n  expected: \"${expected}\"\n  actual:   \"${actual}\"")
    set(failed ON PARENT_SCOPE)
  endif()
endfunction()
check("the status is the one asked for" "${eval}" "${status}")
check("the atexit handler ran, and stdout was flushed after it" "atexit ran\n" "${handler}")
check("stderr holds the line, exactly" "${want}" "${err}")
if(failed)
  message(FATAL_ERROR "a check failed")
endif()
