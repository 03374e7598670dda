# Shared compile settings and the helpers that declare one static library per
# layer and one test executable per layer. Sources are collected from the
# layer's folder so that adding a file needs no edit here.

add_library(zephly_warnings INTERFACE)
target_compile_options(zephly_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast
  -Wcast-align -Woverloaded-virtual -Wno-missing-field-initializers)

# Precompiled headers: the standard and third-party headers that most sources
# include are parsed once per library and test executable instead of once per
# source. Off by default under ccache: a precompiled header holds absolute
# paths, so objects built with one could no longer be shared between
# checkouts through the cache.
set(zephly_no_compiler_cache ON)
if(CMAKE_CXX_COMPILER_LAUNCHER MATCHES "ccache" OR "$ENV{CMAKE_CXX_COMPILER_LAUNCHER}" MATCHES "ccache")
  set(zephly_no_compiler_cache OFF)
endif()
option(ZEPHLY_PRECOMPILE_HEADERS "Precompile the common standard and third-party headers" ${zephly_no_compiler_cache})
set(ZEPHLY_PRECOMPILED_HEADERS
  <algorithm> <atomic> <chrono> <coroutine> <exception> <filesystem> <functional> <map> <memory>
  <mutex> <optional> <set> <sstream> <string> <string_view> <unordered_map> <utility> <variant>
  <vector> <fmt/format.h> <glm/glm.hpp> <nlohmann/json.hpp>)
set(ZEPHLY_PRECOMPILED_TEST_HEADERS ${ZEPHLY_PRECOMPILED_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)

# Unity builds: each library and test executable compiles its sources in
# batches, several to one translation unit, so the project's own headers are
# parsed and their templates instantiated once per batch instead of once per
# source. Off by default under ccache, for the same reason as above: a batch
# is a generated file in the build tree, and editing one source would miss
# the cache for the whole batch. A file-local name (in an unnamed namespace
# or static) must therefore be unique within its library or test executable.
option(ZEPHLY_UNITY_BUILD "Compile the sources of each library and test executable in batches" ${zephly_no_compiler_cache})
set(ZEPHLY_UNITY_BUILD_BATCH_SIZE 6 CACHE STRING "Sources per unity translation unit")
# A batch takes up to about 2 GB to compile, more than a machine with many
# cores and little memory has for each of them: batches share a job pool
# sized by the memory (ninja only; other generators ignore it).
if(ZEPHLY_UNITY_BUILD)
  cmake_host_system_information(RESULT zephly_memory_mb QUERY TOTAL_PHYSICAL_MEMORY)
  math(EXPR zephly_batch_jobs "${zephly_memory_mb} / 2048")
  if(zephly_batch_jobs LESS 1)
    set(zephly_batch_jobs 1)
  endif()
  set_property(GLOBAL APPEND PROPERTY JOB_POOLS zephly_batches=${zephly_batch_jobs})
endif()
function(zephly_unity_build target)
  if(ZEPHLY_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE BATCH
      UNITY_BUILD_BATCH_SIZE ${ZEPHLY_UNITY_BUILD_BATCH_SIZE} JOB_POOL_COMPILE zephly_batches)
    # GCC takes a source included into a batch for a header and warns when
    # one of its types (a coroutine frame, say) holds a file-local type.
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

add_library(zephly_sanitizers INTERFACE)
if(ZEPHLY_SANITIZE)
  target_compile_options(zephly_sanitizers INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(zephly_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
if(ZEPHLY_SANITIZE_THREAD)
  target_compile_options(zephly_sanitizers INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(zephly_sanitizers INTERFACE -fsanitize=thread)
endif()

# zephly_layer(<name> DIR <folder> [DEPS <targets...>] [PRIVATE_DEPS <targets...>])
# DEPS are what the layer's headers include; PRIVATE_DEPS only its sources
# (their headers stay out of the layers above; the static library still
# brings them to the final link).
function(zephly_layer name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS;PRIVATE_DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} zephly_sanitizers PRIVATE ${ARG_PRIVATE_DEPS} zephly_warnings)
  if(ZEPHLY_PRECOMPILE_HEADERS)
    target_precompile_headers(${name} PRIVATE ${ZEPHLY_PRECOMPILED_HEADERS})
  endif()
  zephly_unity_build(${name})
endfunction()

# zephly_compile_against(<layer> <imported targets...>)
# The layer's sources see the targets' headers and definitions but do not
# link them: for libraries the layer opens itself at their first use.
function(zephly_compile_against name)
  foreach(dep IN LISTS ARGN)
    target_include_directories(${name} SYSTEM PRIVATE $<TARGET_PROPERTY:${dep},INTERFACE_INCLUDE_DIRECTORIES>)
    target_compile_definitions(${name} PRIVATE $<TARGET_PROPERTY:${dep},INTERFACE_COMPILE_DEFINITIONS>)
  endforeach()
endfunction()

# zephly_layer_tests(<name> DIR <folder> DEPS <targets...>)
function(zephly_layer_tests name)
  cmake_parse_arguments(ARG "" "DIR" "DEPS" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${ARG_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs} ${PROJECT_SOURCE_DIR}/tests/support/fresh_log_console.cpp)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main
    zephly_warnings zephly_sanitizers)
  if(ZEPHLY_PRECOMPILE_HEADERS)
    target_precompile_headers(${name} PRIVATE ${ZEPHLY_PRECOMPILED_TEST_HEADERS})
  endif()
  zephly_unity_build(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "ZEPHLY_RESOURCES=${ZEPHLY_RESOURCES_DIR}")
endfunction()
