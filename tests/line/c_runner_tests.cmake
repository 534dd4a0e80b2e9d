# c_runner_tests.cmake: read by ctest as it starts: each case of c_runner
# as a test of its own, c_runner.CASE.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
#
# Set by the build: C_RUNNER, the program; C_RUNNER_EMULATOR, what runs
# it to list its cases; C_RUNNER_LAUNCHER, what runs each case;
# C_RUNNER_ENVIRONMENT, the cases' environment; C_RUNNER_TIMEOUT;
# C_RUNNER_CMAKE and C_RUNNER_EXIT_CHECK, cmake and the script that runs
# a case that exits; C_RUNNER_FAIL, the script of a test that fails with
# its REASON.
if(NOT EXISTS "${C_RUNNER}")
  # A test that fails and names the program, as ctest does for any test
  # whose program is missing.
  add_test(c_runner_not_built "${C_RUNNER}")
  set_tests_properties(c_runner_not_built PROPERTIES LABELS line TIMEOUT 10)
  return()
endif()
execute_process(COMMAND ${C_RUNNER_EMULATOR} "${C_RUNNER}" --list
                OUTPUT_VARIABLE cases ERROR_VARIABLE error RESULT_VARIABLE rc TIMEOUT 120)
# One test that fails with the reason, not an error that stops ctest:
# the tests that need no runner (the object checks) still run.
if(NOT rc EQUAL 0)
  string(STRIP "c_runner --list failed (${rc}): ${error}" reason)
  add_test(c_runner.list "${C_RUNNER_CMAKE}" "-DREASON=${reason}" -P "${C_RUNNER_FAIL}")
  set_tests_properties(c_runner.list PROPERTIES LABELS line TIMEOUT 10)
  return()
endif()
string(REGEX REPLACE "\n$" "" cases "${cases}")
string(REPLACE "\n" ";" cases "${cases}")
foreach(case IN LISTS cases)
  # The calls of the object built against the target library's headers
  # are the target model's cases.
  set(label line)
  if(case MATCHES "^target_calls\\.")
    set(label target)
  endif()
  # A case that ends the process is checked from outside it.
  if(case MATCHES "^exits\\.")
    add_test(c_runner.${case} "${C_RUNNER_CMAKE}" "-DRUNNER=${C_RUNNER}" -DCASE=${case}
             "-DLAUNCHER=${C_RUNNER_LAUNCHER}" -P "${C_RUNNER_EXIT_CHECK}")
  else()
    add_test(c_runner.${case} ${C_RUNNER_LAUNCHER} "${C_RUNNER}" ${case})
  endif()
  set_tests_properties(c_runner.${case} PROPERTIES
    SKIP_RETURN_CODE 77 LABELS ${label} TIMEOUT ${C_RUNNER_TIMEOUT})
  if(C_RUNNER_ENVIRONMENT)
    set_tests_properties(c_runner.${case} PROPERTIES ENVIRONMENT "${C_RUNNER_ENVIRONMENT}")
  endif()
endforeach()
