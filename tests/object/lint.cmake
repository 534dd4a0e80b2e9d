# lint.cmake: clang-tidy and cppcheck on the library's sources, through a
# compilation database of the two, with the include folders that the
# module's object is compiled with, as the build gives them.  Included
# from CMakeLists.txt where VWARNC_LINT is on.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(lint_db ${CMAKE_CURRENT_BINARY_DIR}/lint-$<CONFIG>)
set(includes "\"-I$<JOIN:$<TARGET_PROPERTY:vwarnc_obj,INCLUDE_DIRECTORIES>,\"$<COMMA> \"-I>\"")
set(entries "")
foreach(source lib/libc/gen/vwarnc.cpp platform/host/_getprogname.cpp)
  list(APPEND entries "{ \"directory\": \"${PROJECT_SOURCE_DIR}\", \"file\": \"${source}\",
  \"arguments\": [\"c++\", \"-std=c++11\", ${includes}, \"-c\", \"${source}\"] }")
endforeach()
list(JOIN entries ",\n" entries)
file(GENERATE OUTPUT ${lint_db}/compile_commands.json CONTENT "[\n${entries}\n]\n")
find_program(CLANG_TIDY clang-tidy)
if(CLANG_TIDY)
  vwarnc_test(clang_tidy LABELS lint WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMAND ${CLANG_TIDY} --quiet -p ${lint_db}
            lib/libc/gen/vwarnc.cpp platform/host/_getprogname.cpp)
else()
  vwarnc_tool_missing(clang-tidy clang-tidy clang_tidy)
endif()
find_program(CPPCHECK cppcheck)
if(CPPCHECK)
  vwarnc_test(cppcheck LABELS lint
    COMMAND ${CPPCHECK} --enable=warning,style,performance,portability
            --error-exitcode=1 --inline-suppr --quiet --language=c++
            --project=${lint_db}/compile_commands.json)
else()
  vwarnc_tool_missing(cppcheck cppcheck cppcheck)
endif()
