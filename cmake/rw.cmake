# Shared build settings and helpers for every module.
if(EMSCRIPTEN)
  include(${CMAKE_SOURCE_DIR}/web/web.cmake)
endif()
find_package(PkgConfig REQUIRED)
if(NOT EMSCRIPTEN)
  find_package(GTest REQUIRED)
endif()
include(GoogleTest)

pkg_check_modules(SPDLOG REQUIRED IMPORTED_TARGET spdlog)

add_library(rw_options INTERFACE)
# The log's fmt (and spdlog's flags) reach every file, so one precompiled header fits all of them.
target_link_libraries(rw_options INTERFACE PkgConfig::SPDLOG)
target_compile_options(rw_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
  -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  # GCC 12's optimiser reports false array-bounds, overflow and overlap faults inside std::string; the
  # sanitizer build checks for the real ones.
  target_compile_options(rw_options INTERFACE -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread -Wno-restrict)
endif()
if(RW_WERROR)
  target_compile_options(rw_options INTERFACE -Werror)
endif()
if(RW_SANITIZE)
  # -O1 as the sanitizers' makers advise: the checks stay, and the walkthrough tests run several times faster
  # than unoptimised.
  target_compile_options(rw_options INTERFACE -O1 -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(rw_options INTERFACE -fsanitize=address,undefined)
endif()
if(RW_FUZZ)
  # Coverage for the fuzzer in every library; only the fuzz targets link its main.
  target_compile_options(rw_options INTERFACE -fsanitize=fuzzer-no-link)
  target_link_options(rw_options INTERFACE -fsanitize=fuzzer-no-link)
endif()
target_include_directories(rw_options INTERFACE ${CMAKE_SOURCE_DIR}/src)
if(EMSCRIPTEN)
  target_link_libraries(rw_options INTERFACE rw_web_options)
endif()
# SDL's flags define _REENTRANT; every file gets it, so one precompiled header fits all of them.
target_compile_definitions(rw_options INTERFACE _REENTRANT)

# Precompiled headers, built once and reused by every module and test program (same flags within a preset).
add_library(rw_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/precompiled.cpp)
target_link_libraries(rw_pch PUBLIC rw_options)
target_precompile_headers(rw_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/precompiled.hpp)
add_library(rw_test_pch STATIC ${CMAKE_SOURCE_DIR}/cmake/precompiled.cpp)
target_link_libraries(rw_test_pch PUBLIC rw_options GTest::gtest)
target_precompile_headers(rw_test_pch PRIVATE ${CMAKE_SOURCE_DIR}/cmake/precompiled_tests.hpp)

# rw_module(NAME SOURCES... [LIBS ...] [PRIVATE_LIBS ...]) — one static library per module folder. LIBS are
# the modules its headers include (a user needs them too); PRIVATE_LIBS those only its sources use.
function(rw_module name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS;PRIVATE_LIBS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC rw_options ${ARG_LIBS} PRIVATE ${ARG_PRIVATE_LIBS})
  target_precompile_headers(${name} REUSE_FROM rw_pch)
endfunction()

# The shared main of every test program (see tests/support/test_main.cpp).
add_library(rw_test_main STATIC ${CMAKE_SOURCE_DIR}/tests/support/test_main.cpp)
target_link_libraries(rw_test_main PUBLIC rw_options GTest::gtest)
# Only the shared main knows the source folder (it hands it to the tests through the environment), so the
# tests themselves compile alike in every clone and share the compiler cache.
target_compile_definitions(rw_test_main PRIVATE RW_SOURCE_DIR="${CMAKE_SOURCE_DIR}")

# The game's cache and config folders stay inside the build: tests must not write into the home folder of
# whoever runs them.
set(rw_test_home "XDG_CACHE_HOME=${CMAKE_BINARY_DIR}/test-home/cache;XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-home/config")

# rw_test(NAME LABEL SOURCES... [LIBS ...]) — one GoogleTest program, its cases listed when ctest runs.
function(rw_test name label)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE rw_options rw_test_main GTest::gtest ${ARG_LIBS})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)  # for the shared tests/support helpers
  target_precompile_headers(${name} REUSE_FROM rw_test_pch)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST PROPERTIES LABELS ${label} ENVIRONMENT "${rw_test_home}")
endfunction()
