# SPDX-License-Identifier: MIT
# host_only.cmake: the tests that do not depend on the target, for the
# plain host build; included from tests/CMakeLists.txt.

find_program(CLANG clang)
find_program(CLANGXX clang++)
if(CLANG AND CLANGXX)
  add_test(NAME header_check_clang
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/header_check.sh ${CLANG} ${CLANGXX}
            ${PROJECT_SOURCE_DIR}/include ${CMAKE_CURRENT_SOURCE_DIR}/header
            ${PROJECT_SOURCE_DIR}/examples/demo.c)
else()
  vwarnc_tool_missing(clang clang "header_check_clang and fuzz_run")
endif()

# Hostile names, texts and messages, driven by libFuzzer: a short, bounded
# run from the corpus in the repository.  clang alone is not enough: its
# fuzzer runtime comes in a package of its own.
set(fuzz_flags -fsanitize=fuzzer,address,undefined)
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
  set(fuzzed ${CMAKE_CURRENT_BINARY_DIR}/vwarnc_fuzzed.o)
  vwarnc_renamed_object(vwarnc_obj ${fuzzed}
    _getprogname=fuzz_getprogname strerror=fuzz_strerror stderr=fuzz_stderr)
  set(fuzz_source ${PROJECT_SOURCE_DIR}/fuzz/vwarnc_fuzz.cpp)
  add_custom_command(OUTPUT vwarnc_fuzz
    COMMAND ${CLANGXX} -std=c++17 -g -O1 ${fuzz_flags} ${fuzz_source} ${fuzzed} -o vwarnc_fuzz
    DEPENDS ${fuzz_source} ${fuzzed}
    COMMENT "Building the fuzz target with clang"
    VERBATIM)
  add_custom_target(vwarnc_fuzz_target ALL DEPENDS vwarnc_fuzz)
  add_test(NAME fuzz_run
    COMMAND bash -c "corpus=$(mktemp -d) && trap 'rm -rf $corpus' EXIT && \
./vwarnc_fuzz -runs=50000 -max_len=512 -max_total_time=120 \
$corpus ${PROJECT_SOURCE_DIR}/fuzz/corpus"
    WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(fuzz_run PROPERTIES TIMEOUT 300)
elseif(CLANGXX)
  vwarnc_tool_missing("clang's libFuzzer runtime" libclang-rt-14-dev fuzz_run)
endif()

# The manual page: mandoc's lint, and its example against the real line.
find_program(MANDOC mandoc)
if(MANDOC)
  add_executable(man_example man_example.c)
  target_link_libraries(man_example PRIVATE vwarnc)
  set_target_properties(man_example PROPERTIES LINKER_LANGUAGE C)
  add_test(NAME man_check
    COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/man_check.sh ${MANDOC}
            ${PROJECT_SOURCE_DIR}/man/vwarnc.3 $<TARGET_FILE:man_example>
            ${CMAKE_CXX_COMPILER} ${PROJECT_SOURCE_DIR}/include)
else()
  vwarnc_tool_missing(mandoc mandoc man_check)
endif()

# Every source file names its licence.
add_test(NAME licence_check
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/licence_check.sh ${PROJECT_SOURCE_DIR})

# A parent project that builds the library as its subproject.
add_test(NAME subproject_test
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/subproject_test.sh ${CMAKE_COMMAND}
          ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/subproject
          ${CMAKE_C_COMPILER} ${CMAKE_CXX_COMPILER})
set_tests_properties(subproject_test PROPERTIES TIMEOUT 300)

# The shared library's ABI against the committed baseline: its types
# too, which the symbols file does not see.  Types need debug
# information, so a copy of the library is built with it.
find_program(ABIDIFF abidiff)
find_program(ABIDW abidw)
if(NOT VWARNC_BUILD_SHARED)
  message(STATUS "vwarnc: no shared library: abi_check left out")
elseif(ABIDIFF AND ABIDW)
  add_library(vwarnc_abi_obj OBJECT ${vwarnc_expanded})
  target_link_libraries(vwarnc_abi_obj PRIVATE vwarnc_flags)
  target_include_directories(vwarnc_abi_obj PRIVATE ${PROJECT_SOURCE_DIR}/platform/include)
  target_compile_options(vwarnc_abi_obj PRIVATE -g)
  add_dependencies(vwarnc_abi_obj vwarnc_rcsid)
  vwarnc_shared_library(vwarnc_abi vwarnc_abi_obj)
  set_target_properties(vwarnc_abi PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/abi)
  set(abi_baseline ${PROJECT_SOURCE_DIR}/cmake/libvwarnc.so.1.abi)
  add_test(NAME abi_check
    COMMAND ${ABIDIFF} --no-show-locs ${abi_baseline} $<TARGET_FILE:vwarnc_abi>)
  # Run on a deliberate change of the ABI, which also needs a new SONAME.
  add_custom_target(abi_baseline
    COMMAND ${ABIDW} --no-corpus-path --no-comp-dir-path --short-locs --no-show-locs
            --out-file ${abi_baseline}
            $<TARGET_FILE:vwarnc_abi>
    COMMENT "Writing the ABI baseline of the shared library"
    VERBATIM)
else()
  vwarnc_tool_missing(abidiff abigail-tools abi_check)
endif()

# Static analysis of the library's sources.
set(library_sources
  ${PROJECT_SOURCE_DIR}/lib/libc/gen/vwarnc.cpp
  ${PROJECT_SOURCE_DIR}/platform/host/_getprogname.cpp)
find_program(CLANG_TIDY clang-tidy)
if(CLANG_TIDY)
  add_test(NAME clang_tidy
    COMMAND ${CLANG_TIDY} --quiet ${library_sources} --
            -std=c++11 -I${PROJECT_SOURCE_DIR}/include
            -I${PROJECT_SOURCE_DIR}/platform/include
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR})
else()
  vwarnc_tool_missing(clang-tidy clang-tidy clang_tidy)
endif()
find_program(CPPCHECK cppcheck)
if(CPPCHECK)
  add_test(NAME cppcheck
    COMMAND ${CPPCHECK} --enable=warning,style,performance,portability
            --error-exitcode=1 --inline-suppr --quiet --language=c++
            -I${PROJECT_SOURCE_DIR}/include -I${PROJECT_SOURCE_DIR}/platform/include
            ${library_sources})
else()
  vwarnc_tool_missing(cppcheck cppcheck cppcheck)
endif()

# The quick-start scripts refuse a name they do not know.
add_test(NAME scripts_check
  COMMAND bash ${CMAKE_CURRENT_SOURCE_DIR}/scripts_check.sh ${PROJECT_SOURCE_DIR})
