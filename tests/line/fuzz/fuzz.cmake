# SPDX-FileCopyrightText: 2026 the vwarnc authors
# SPDX-License-Identifier: MIT
# fuzz.cmake: hostile names, texts and messages, driven by libFuzzer: a
# short, bounded run from the corpus in the repository, which stops at
# the first sanitizer report.  clang alone is not enough: its fuzzer
# runtime comes in a package of its own.  Included from ../CMakeLists.txt.
find_program(CLANGXX clang++)
if(VWARNC_COVERAGE)
  vwarnc_test(fuzz_run SKIP "clang cannot link the module's objects that gcc instrumented for gcov")
  return()
endif()
set(fuzz_flags -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all)
if(CLANGXX AND NOT DEFINED VWARNC_FUZZER_LINKS)
  set(probe ${CMAKE_CURRENT_BINARY_DIR}/fuzzer_probe)
  file(WRITE ${probe}.cpp
    "#include <stddef.h>\n#include <stdint.h>\n"
    "extern \"C\" int LLVMFuzzerTestOneInput(const uint8_t *, size_t) { return 0; }\n")
  execute_process(COMMAND ${CLANGXX} ${fuzz_flags} ${probe}.cpp -o ${probe}
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(rc EQUAL 0)
    set(links ON)
  else()
    set(links OFF)
  endif()
  set(VWARNC_FUZZER_LINKS ${links} CACHE INTERNAL "clang++ links a libFuzzer target")
endif()
if(CLANGXX AND VWARNC_FUZZER_LINKS)
  set(fuzz_dir ${CMAKE_CURRENT_BINARY_DIR}/$<CONFIG>)
  vwarnc_renamed_object(fuzzed vwarnc_fuzzed vwarnc_obj ${CMAKE_CURRENT_LIST_DIR}/fuzz.syms)
  set(fuzz_source ${CMAKE_CURRENT_LIST_DIR}/vwarnc_fuzz.cpp)
  add_custom_command(OUTPUT ${fuzz_dir}/vwarnc_fuzz
    COMMAND ${CLANGXX} -std=c++17 -g -O1 ${fuzz_flags} ${fuzz_source} ${fuzzed}
            -o ${fuzz_dir}/vwarnc_fuzz
    DEPENDS ${fuzz_source} ${fuzzed}
    COMMENT "Building the fuzz target with clang"
    VERBATIM)
  add_custom_target(vwarnc_fuzz_target ALL DEPENDS ${fuzz_dir}/vwarnc_fuzz)
  # The run ends itself after 120 s of fuzzing, found or not.
  vwarnc_test(fuzz_run LABELS slow LIMIT 600
    COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/fuzz_run.sh ${fuzz_dir}/vwarnc_fuzz
            ${CMAKE_CURRENT_LIST_DIR}/corpus)
elseif(CLANGXX)
  vwarnc_tool_missing("clang's libFuzzer runtime" libclang-rt-dev fuzz_run)
else()
  vwarnc_tool_missing(clang++ clang fuzz_run)
endif()
