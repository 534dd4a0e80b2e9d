# man_example.cmake: the manual page's examples as files: each literal
# block as the page shows it, one file a block.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
#
#   cmake -DPAGE=vwarnc.3 -DOUT_DIR=man_examples -P man_example.cmake
#
# Writes OUT_DIR/example-N.c for the page's Nth block, and only those.
file(STRINGS "${PAGE}" lines)
set(block 0)
set(in OFF)
set(blocks "")
foreach(line IN LISTS lines)
  if(line MATCHES "^\\.Bd -literal")
    set(in ON)
    math(EXPR block "${block} + 1")
    set(text_${block} "")
  elseif(line STREQUAL ".Ed")
    set(in OFF)
  elseif(in)
    string(REPLACE "\\e" "\\" line "${line}")
    string(REPLACE "\\(dq" "\"" line "${line}")
    string(APPEND text_${block} "${line}\n")
  endif()
endforeach()
if(block EQUAL 0)
  message(FATAL_ERROR "${PAGE}: no literal block")
endif()
file(MAKE_DIRECTORY "${OUT_DIR}")
file(GLOB old "${OUT_DIR}/example-*.c")
foreach(n RANGE 1 ${block})
  set(out "${OUT_DIR}/example-${n}.c")
  list(REMOVE_ITEM old "${out}")
  file(WRITE "${out}.tmp" "${text_${n}}")
  file(COPY_FILE "${out}.tmp" "${out}" ONLY_IF_DIFFERENT)
  file(REMOVE "${out}.tmp")
endforeach()
if(old)
  file(REMOVE ${old})
endif()
