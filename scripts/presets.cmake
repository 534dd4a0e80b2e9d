# presets.cmake: the workflow presets of CMakePresets.json, read as JSON.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
#
#   cmake -P scripts/presets.cmake     each workflow preset's name, a line each
file(READ ${CMAKE_CURRENT_LIST_DIR}/../CMakePresets.json json)
string(JSON count LENGTH "${json}" workflowPresets)
math(EXPR last "${count} - 1")
set(out "")
foreach(i RANGE ${last})
  string(JSON name GET "${json}" workflowPresets ${i} name)
  string(APPEND out "${name}\n")
endforeach()
execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "${out}")
