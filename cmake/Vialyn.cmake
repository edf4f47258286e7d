# Shared build settings and helpers for every layer, test and benchmark.

find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_TTF REQUIRED IMPORTED_TARGET SDL2_ttf)
pkg_check_modules(SDL2_IMAGE REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
pkg_check_modules(FONTCONFIG REQUIRED IMPORTED_TARGET fontconfig)
pkg_check_modules(FRIBIDI REQUIRED IMPORTED_TARGET fribidi)

include(GNUInstallDirs)

# The built-in resources of the source tree. Only tests, benchmarks and fuzz replays are compiled with
# this path; the game and the level tool find data/ beside their bin/ folder (a link made here in the
# build tree) or under the install prefix.
set(VIALYN_DATA_DIR ${CMAKE_SOURCE_DIR}/data)
file(CREATE_LINK ${VIALYN_DATA_DIR} ${CMAKE_BINARY_DIR}/data SYMBOLIC)

add_compile_definitions(VIALYN_VERSION="${PROJECT_VERSION}")

# 1 or 0 in every source: code reads it with #if.
if(VIALYN_TEST_AIDS)
  add_compile_definitions(VIALYN_TEST_AIDS=1)
else()
  add_compile_definitions(VIALYN_TEST_AIDS=0)
endif()

set(VIALYN_WARNINGS -Wall -Wextra -Wpedantic -Wnon-virtual-dtor)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  list(APPEND VIALYN_WARNINGS -Wshadow=local)  # clang has no local-only form
endif()
if(VIALYN_WERROR)
  list(APPEND VIALYN_WARNINGS -Werror)
endif()

# VIALYN_PCH: precompiles the heavy headers every target includes (the sanitizer build turns it on to
# keep CI quick; the everyday build leaves it off so the compiler cache keeps working as it does).
option(VIALYN_PCH "Precompile the common heavy headers" OFF)
function(vialyn_pch name)
  if(VIALYN_PCH)
    target_precompile_headers(${name} PRIVATE <nlohmann/json.hpp> <functional> <map> <memory> <string> <vector> ${ARGN})
  endif()
endfunction()

# vialyn_library(NAME SOURCES ... [DEPS ...])
# A layer library with the project's warnings; its folder's parent is the include root,
# so code includes "engine/Node.h", "core/EventMgr.h" and so on.
function(vialyn_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VIALYN_WARNINGS})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  vialyn_pch(${name})
endfunction()

# vialyn_executable(NAME SOURCES ... [DEPS ...])
function(vialyn_executable name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${name} PRIVATE ${VIALYN_WARNINGS})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
  vialyn_pch(${name})
endfunction()

# The loopback HTTP server of the tests and of `vialyn-levels serve`. The library was built with the
# definitions its pkg-config file lists (TLS, compression); code that includes the header must see
# the same ones, so only the imported target is used, never the bare header.
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)
