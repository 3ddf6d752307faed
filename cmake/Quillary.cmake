# Precompiled headers: the standard library and the platform's string and format headers, which
# nearly every unit includes, are compiled once per library and per test executable. A library
# adds its own heavy headers with PCH (ICU, Qt, ...); the test executables add GoogleTest's.
# Headers are named as includes (<...>) so that paths stay relative to the source folder.
option(QL_PCH "Precompile the widely included headers" ON)
set(QL_PCH_COMMUN
    <algorithm> <array> <cmath> <cstddef> <cstdint> <cstring> <functional> <limits> <map>
    <memory> <set> <string> <string_view> <type_traits> <unordered_map> <utility> <vector>
    <platform/rtl/String.h> <platform/rtl/Object.h> <platform/rtl/Exception.h>
    <platform/rtl/SysUtils.h>)

# Unity builds: the units of a target are compiled a few dozen at a time. Every unit must stay
# unity-safe: no two unit-local helpers of one library with the same name (see ARCHITECTURE.md).
set(QL_UNITY_BATCH 24 CACHE STRING "Units per unity batch")

function(ql_accelerer target)
  cmake_parse_arguments(ARG "" "" "PCH" ${ARGN})
  if(QL_PCH)
    target_precompile_headers(${target} PRIVATE ${QL_PCH_COMMUN} ${ARG_PCH})
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${QL_UNITY}
                        UNITY_BUILD_BATCH_SIZE ${QL_UNITY_BATCH})
  if(QL_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # Meant for headers: a unity batch includes each .cpp, so a test class deriving from a
    # fixture of its own file's anonymous namespace would be reported in every batch.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
endfunction()

# One static library per top-level folder: every .cpp below the folder belongs to it.
# PCH lists the library's own heavy headers to precompile besides the common ones.
function(ql_library name)
  cmake_parse_arguments(ARG "" "" "LINK;PCH" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(ARG_LINK)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  endif()
  ql_accelerer(${name} PCH ${ARG_PCH})
endfunction()

# One test executable per library, registered once with CTest.
function(ql_tests name)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources} ${CMAKE_SOURCE_DIR}/tests/main.cpp)
  target_link_libraries(${name}_tests PRIVATE ${ARG_LINK} GTest::gtest GTest::gmock)
  target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name}_tests PRIVATE QL_BIBLIOTHEQUE=${name})
  ql_accelerer(${name}_tests PCH <gtest/gtest.h> <filesystem> <fstream>)
  add_test(NAME ${name} COMMAND ${name}_tests)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QL_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()
