# presets.cmake: the workflow presets of CMakePresets.json, read as JSON.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
#
#   cmake -P scripts/presets.cmake                   each workflow preset's name
#   cmake -DWORKFLOW=NAME -P scripts/presets.cmake   its steps, "TYPE NAME" each
#
# a line each.
file(READ ${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json json)
string(JSON count LENGTH "${json}" workflowPresets)
math(EXPR last "${count} - 1")
set(out "")
foreach(i RANGE ${last})
  string(JSON name GET "${json}" workflowPresets ${i} name)
  if(NOT DEFINED WORKFLOW)
    string(APPEND out "${name}\n")
  elseif(name STREQUAL WORKFLOW)
    string(JSON steps LENGTH "${json}" workflowPresets ${i} steps)
    math(EXPR steps "${steps} - 1")
    foreach(j RANGE ${steps})
      string(JSON type GET "${json}" workflowPresets ${i} steps ${j} type)
      string(JSON step GET "${json}" workflowPresets ${i} steps ${j} name)
      string(APPEND out "${type} ${step}\n")
    endforeach()
  endif()
endforeach()
if(DEFINED WORKFLOW AND out STREQUAL "")
  message(FATAL_ERROR "no workflow preset '${WORKFLOW}' in CMakePresets.json")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${out}")
