# Shared build settings and helpers for every module.
find_package(PkgConfig REQUIRED)
find_package(GTest REQUIRED)
include(GoogleTest)

add_library(rw_options INTERFACE)
target_compile_options(rw_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wno-missing-field-initializers)
if(RW_WERROR)
  target_compile_options(rw_options INTERFACE -Werror)
endif()
if(RW_SANITIZE)
  target_compile_options(rw_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(rw_options INTERFACE -fsanitize=address,undefined)
endif()
target_include_directories(rw_options INTERFACE ${CMAKE_SOURCE_DIR}/src)

# rw_module(NAME SOURCES... [LIBS ...]) — one static library per module folder.
function(rw_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC rw_options ${ARG_LIBS})
endfunction()

# The shared main of every test program (see tests/support/test_main.cpp).
add_library(rw_test_main STATIC ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
target_link_libraries(rw_test_main PUBLIC rw_options GTest::gtest)
target_compile_definitions(rw_test_main PRIVATE RW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

# rw_test(NAME LABEL SOURCES... [LIBS ...]) — one GoogleTest program, its cases listed when ctest runs.
function(rw_test name label)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE rw_options rw_test_main GTest::gtest ${ARG_LIBS})
  target_compile_definitions(${name} PRIVATE RW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${label})
endfunction()
