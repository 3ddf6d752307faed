# Precompiled headers: the standard library and the platform's string and format headers, which
# nearly every unit includes, are compiled once and reused by every library and test executable
# compiled with the same options (see ql_accelerer). A library adds its own heavy headers with
# PCH (ICU, Qt, ...); the test executables add GoogleTest's.
# Headers are named as includes (<...>) so that paths stay relative to the source folder.
option(QL_PCH "Precompile the widely included headers" ON)
set(QL_PCH_COMMUN
    <algorithm> <array> <cmath> <cstddef> <cstdint> <cstring> <functional> <limits> <map>
    <memory> <set> <string> <string_view> <type_traits> <unordered_map> <utility> <vector>
    <platform/rtl/String.h> <platform/rtl/Object.h> <platform/rtl/Exception.h>
    <platform/rtl/SysUtils.h>)
set(QL_PCH_TESTS <gtest/gtest.h> <filesystem> <fstream>)
if(QL_PCH AND CMAKE_CXX_COMPILER_ID MATCHES "Clang")
  # ccache caches units built over clang's precompiled headers only when they carry no timestamp.
  add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()

# Unity builds: the units of a target are compiled a few dozen at a time. Every unit must stay
# unity-safe: no two unit-local helpers of one library with the same name (see ARCHITECTURE.md).
# 48 cost about a tenth less than 24 on the whole build (measured side by side).
set(QL_UNITY_BATCH 48 CACHE STRING "Units per unity batch")

# True in <out> when one of the given targets, or one they link, links Qt: its units are compiled
# with -fPIC, and a precompiled header serves only units compiled with the same code-generation
# options.
function(ql_lie_qt out)
  set(resultat FALSE)
  set(a_voir ${ARGN})
  set(vus "")
  while(a_voir)
    list(POP_FRONT a_voir cible)
    if(cible IN_LIST vus)
      continue()
    endif()
    list(APPEND vus ${cible})
    if(cible MATCHES "^Qt[0-9]*::")
      set(resultat TRUE)
      break()
    endif()
    if(TARGET ${cible})
      get_target_property(liens ${cible} INTERFACE_LINK_LIBRARIES)
      if(liens)
        list(APPEND a_voir ${liens})
      endif()
    endif()
  endwhile()
  set(${out} ${resultat} PARENT_SCOPE)
endfunction()

# Unity batches and precompiled headers for one target (call it once the target's links are set).
# The common headers plus PCH's are precompiled once for every target of the same kind (Qt-using
# or not) and the same list: the first such target creates the target that compiles them
# (ql_pch, ql_pch_qt, or with a list, ql_pch[_qt]_<digest of the list>), with its own usage
# requirements; the others reuse it.
function(ql_accelerer target)
  cmake_parse_arguments(ARG "" "" "PCH" ${ARGN})
  if(QL_PCH)
    get_target_property(liens ${target} LINK_LIBRARIES)
    if(NOT liens)
      set(liens "")
    endif()
    ql_lie_qt(qt ${liens})
    set(donneur ql_pch)
    if(qt)
      string(APPEND donneur _qt)
    endif()
    if(ARG_PCH)
      string(MD5 empreinte "${ARG_PCH}")
      string(SUBSTRING ${empreinte} 0 8 empreinte)
      string(APPEND donneur _${empreinte})
    endif()
    if(NOT TARGET ${donneur})
      set(source ${CMAKE_BINARY_DIR}/pch/${donneur}.cpp)
      file(CONFIGURE OUTPUT ${source} CONTENT "// Compiles the precompiled header ${donneur}.\n")
      add_library(${donneur} OBJECT ${source})
      target_include_directories(${donneur} PRIVATE ${CMAKE_SOURCE_DIR})
      target_link_libraries(${donneur} PRIVATE ${liens})
      target_precompile_headers(${donneur} PRIVATE ${QL_PCH_COMMUN} ${ARG_PCH})
      # Never through ccache: a precompiled header fetched from the cache of another source folder
      # holding other versions of the headers made every unit of the batch redefine them.
      set_target_properties(${donneur} PROPERTIES CXX_COMPILER_LAUNCHER "")
    endif()
    target_precompile_headers(${target} REUSE_FROM ${donneur})
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ${QL_UNITY}
                        UNITY_BUILD_BATCH_SIZE ${QL_UNITY_BATCH})
endfunction()

if(QL_UNITY AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # Meant for headers: a unity batch includes each .cpp, so a test class deriving from a fixture of
  # its own file's anonymous namespace would be reported in every batch. Set for every target: a
  # shared precompiled header and the targets reusing it see the same options.
  add_compile_options(-Wno-subobject-linkage)
endif()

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

# Under the sanitizers a leak, an error or undefined behaviour fails the test that shows it.
set(QL_ENVIRONNEMENT_SANITIZERS
    "ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1")

# One test executable per library, registered once with CTest. The library's name reaches
# tests/main.cpp through a generated unit, not the command line, so that every test executable
# can reuse one precompiled header.
function(ql_tests name)
  cmake_parse_arguments(ARG "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  set(principal ${CMAKE_CURRENT_BINARY_DIR}/${name}_main.cpp)
  file(CONFIGURE OUTPUT ${principal}
       CONTENT "#define QL_BIBLIOTHEQUE ${name}\n#include \"tests/main.cpp\"\n")
  add_executable(${name}_tests ${sources} ${principal})
  target_link_libraries(${name}_tests PRIVATE ${ARG_LINK} GTest::gtest GTest::gmock)
  target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  ql_accelerer(${name}_tests PCH ${QL_PCH_TESTS})
  add_test(NAME ${name} COMMAND ${name}_tests)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT
    "QL_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp;${QL_ENVIRONNEMENT_SANITIZERS}")
endfunction()
