# One static library per top-level folder: every .cpp below the folder belongs to it.
function(ql_library name)
  cmake_parse_arguments(QL "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  if(QL_LINK)
    target_link_libraries(${name} PUBLIC ${QL_LINK})
  endif()
endfunction()

# One test executable per library, registered once with CTest.
function(ql_tests name)
  cmake_parse_arguments(QL "" "" "LINK" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/${name}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name}_tests ${sources} ${CMAKE_SOURCE_DIR}/tests/main.cpp)
  target_link_libraries(${name}_tests PRIVATE ${QL_LINK} GTest::gtest GTest::gmock)
  target_include_directories(${name}_tests PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_compile_definitions(${name}_tests PRIVATE QL_BIBLIOTHEQUE=${name})
  add_test(NAME ${name} COMMAND ${name}_tests)
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QL_TEST_TMP=${CMAKE_BINARY_DIR}/test-tmp")
endfunction()
