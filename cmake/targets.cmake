include(GoogleTest)

# latchkey_library(NAME LIBRARY...): the sources of this folder, but for main.cpp, as one library.
function(latchkey_library name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# latchkey_tests(FOLDER LIBRARY...): the tests in tests/FOLDER as the program FOLDER_tests.
function(latchkey_tests folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE ${ARGN} GTest::gmock_main)
  target_compile_definitions(${folder}_tests PRIVATE LATCHKEY_SHARE="${LATCHKEY_SHARE}")
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST)
endfunction()
