# man_example.cmake: the manual page's example as a program: its literal
# blocks, as the page shows them.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
#
#   cmake -DPAGE=vwarnc.3 -DOUT=man_example.c -P man_example.cmake
#
# The first block is file-scope code; the blocks after it are statements,
# which become the body of main.  Every #include goes to the top.
file(STRINGS "${PAGE}" lines)
set(block -1)
set(in OFF)
set(includes "")
set(file_scope "")
set(body "")
foreach(line IN LISTS lines)
  if(line MATCHES "^\\.Bd -literal")
    set(in ON)
    math(EXPR block "${block} + 1")
  elseif(line STREQUAL ".Ed")
    set(in OFF)
  elseif(in)
    string(REPLACE "\\e" "\\" line "${line}")
    string(REPLACE "\\(dq" "\"" line "${line}")
    if(line MATCHES "^#include ")
      list(APPEND includes "${line}")
    elseif(block EQUAL 0)
      string(APPEND file_scope "${line}\n")
    elseif(line STREQUAL "")
      string(APPEND body "\n")
    else()
      string(APPEND body "\t${line}\n")
    endif()
  endif()
endforeach()
if(block LESS 1)
  message(FATAL_ERROR "${PAGE}: expected two literal blocks or more, found ${block} + 1")
endif()
list(REMOVE_DUPLICATES includes)
list(JOIN includes "\n" includes)
get_filename_component(out_name "${OUT}" NAME)
get_filename_component(page_name "${PAGE}" NAME)
file(WRITE "${OUT}.tmp" "/* ${out_name}: made from ${page_name}; edit the page. */\n"
  "${includes}\n\n${file_scope}\nint\nmain(void)\n{\n${body}\treturn 0;\n}\n")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
