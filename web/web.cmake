# Settings of the browser build (emscripten), included by cmake/rw.cmake before any library is looked up.
# RW_WEB_DEPS is the folder web/deps.sh prints: SDL2, Bullet, SQLite and libyaml built for the browser, and
# the header-only libraries, each with a pkg-config file, so the modules' own pkg_check_modules find them.
set(RW_WEB_DEPS "" CACHE PATH "Prefix of the browser build's libraries (printed by web/deps.sh)")
if(NOT EXISTS "${RW_WEB_DEPS}/lib/pkgconfig/sdl2.pc")
  message(FATAL_ERROR "RW_WEB_DEPS='${RW_WEB_DEPS}' holds no browser libraries; build with ./rw web")
endif()
set(ENV{PKG_CONFIG_LIBDIR} "${RW_WEB_DEPS}/lib/pkgconfig")
set(ENV{PKG_CONFIG_PATH} "")
# emcc runs node at the link, which needs Debian's node modules (acorn and friends) from here
set(ENV{NODE_PATH} "/usr/share/nodejs")
set(CMAKE_C_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# The libraries live outside emscripten's own root: found where pkg-config says, not re-rooted.
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE BOTH)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE BOTH)

# GoogleTest from Debian's sources, for the platform's tests that run under node.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
target_compile_options(gtest PRIVATE -w)


add_library(rw_web_options INTERFACE)
# The browser's own exception handling: throw and catch cost nothing until they happen.
target_compile_options(rw_web_options INTERFACE -fwasm-exceptions
  # libc++ 13 has only the coroutine TS header (see platform/core/coroutine.hpp); clang 14 warns that it goes
  # in clang 15, which this toolchain is not.
  -Wno-deprecated-experimental-coroutine)
target_link_options(rw_web_options INTERFACE -fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
target_link_libraries(gtest PUBLIC rw_web_options)
