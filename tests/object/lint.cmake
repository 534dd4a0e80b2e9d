# lint.cmake: clang-tidy and cppcheck on the library's sources as the
# build compiles them: from CMake's own compilation database, every
# compile of the module's object and of the platform layer, with their
# flags.  Included from CMakeLists.txt where VWARNC_LINT is on.
# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
set(lint_db ${PROJECT_BINARY_DIR}/compile_commands.json)
set(lint_sources ${vwarnc_expanded_sources})
if(TARGET vwarnc_platform)
  list(APPEND lint_sources ${vwarnc_platform_source})
endif()
# Every source that the library is built from has its compile in the
# database.
set(library_sources $<TARGET_PROPERTY:vwarnc_obj,SOURCES>)
if(TARGET vwarnc_platform)
  list(APPEND library_sources $<TARGET_PROPERTY:vwarnc_platform,SOURCES>)
endif()
vwarnc_test(lint_database LABELS lint COMMAND ${CMAKE_COMMAND} -DDATABASE=${lint_db}
  "-DSOURCES=${library_sources}" -P ${CMAKE_CURRENT_SOURCE_DIR}/lint_database.cmake)
find_program(CLANG_TIDY clang-tidy)
if(CLANG_TIDY)
  # The expanded copy lies in the build folder: the project's .clang-tidy
  # is named, as it would not be found from there.
  vwarnc_test(clang_tidy LABELS lint COMMAND ${CLANG_TIDY} --quiet -p ${PROJECT_BINARY_DIR}
    --config-file=${PROJECT_SOURCE_DIR}/.clang-tidy ${lint_sources})
else()
  vwarnc_tool_missing(clang-tidy clang-tidy clang_tidy)
endif()
find_program(CPPCHECK cppcheck)
if(CPPCHECK)
  vwarnc_test(cppcheck LABELS lint
    COMMAND ${CPPCHECK} --enable=warning,style,performance,portability
            --error-exitcode=1 --inline-suppr --quiet --project=${lint_db})
else()
  vwarnc_tool_missing(cppcheck cppcheck cppcheck)
endif()
