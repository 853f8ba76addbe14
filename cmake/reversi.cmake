# Helpers shared by every folder.

# reversi_library(NAME SOURCES... [DEPS targets...]) -> target reversi_NAME,
# with src/ on the include path so headers are included as "rules/reversi.h".
function(reversi_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(reversi_${name} STATIC ${ARG_SOURCES})
  target_include_directories(reversi_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(reversi_${name} PUBLIC ${ARG_DEPS})
  reversi_unity(reversi_${name})
endfunction()

# reversi_unity(TARGET): compiles TARGET's files in batches when REVERSI_UNITY
# is on. Each file's anonymous namespace then shares the batch with others,
# so file-local names must differ across a folder. GCC takes the included
# files for headers and warns of their anonymous types, which only a header
# included by several files could make a fault of.
function(reversi_unity target)
  if(REVERSI_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${REVERSI_UNITY_BATCH})
    target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
  endif()
endfunction()

# reversi_test(NAME SOURCES... [DEPS targets...] [LABELS labels...]
#              [THREAD_CASES gtest-filter])
# -> a GoogleTest program whose cases are registered with CTest. A program
# labelled `threads` runs under ThreadSanitizer; THREAD_CASES narrows that
# build to the cases where threads meet (ThreadSanitizer runs the others ten
# times slower or more, and they run under ASan anyway). Tests find the
# shared data through REVERSI_SHARED_DIR and the assets through
# REVERSI_ASSETS_DIR, and the built programs through REVERSI_BIN_DIR.
function(reversi_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT;THREAD_CASES" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  reversi_test_build_options(${name})
  reversi_unity(${name})
  target_compile_definitions(${name} PRIVATE
    REVERSI_SHARED_DIR="${REVERSI_SHARED_DIR}"
    REVERSI_ASSETS_DIR="${REVERSI_ASSETS_DIR}"
    REVERSI_BIN_DIR="${CMAKE_BINARY_DIR}")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if(ARG_LABELS MATCHES "threads")
    set_property(GLOBAL APPEND PROPERTY REVERSI_THREAD_TESTS ${name})
  endif()
  set(props TIMEOUT ${ARG_TIMEOUT})
  if(ARG_LABELS)
    # gtest_discover_tests splits a list value, so several labels become one
    # ("learning-threads"); ctest -L and -LE match labels as regular expressions.
    list(JOIN ARG_LABELS "-" label)
    list(APPEND props LABELS "${label}")
  endif()
  set(filter)
  if(REVERSI_TSAN AND ARG_THREAD_CASES)
    set(filter TEST_FILTER "${ARG_THREAD_CASES}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 ${filter} PROPERTIES ${props})
endfunction()

# gtest, gmock, nlohmann-json and the standard library cost more to compile
# than most tests do themselves, at -O3 most of all: every test program reuses
# one precompiled header of them and builds its own code at -Og (GCC 12's
# -O1 reports false string overflows in <string>). The code under test, in
# the libraries, keeps the build type's optimisation.
set(REVERSI_TEST_PCH_HEADERS
  <gtest/gtest.h> <gmock/gmock.h> <nlohmann/json.hpp>
  <algorithm> <chrono> <filesystem> <fstream> <functional> <map> <memory>
  <optional> <random> <set> <sstream> <string> <thread> <vector>)
function(reversi_test_build_options name)
  if(NOT TARGET reversi_test_pch)
    file(CONFIGURE OUTPUT "${CMAKE_BINARY_DIR}/test_pch.cpp" CONTENT "// holds the tests' precompiled header\n")
    add_library(reversi_test_pch OBJECT "${CMAKE_BINARY_DIR}/test_pch.cpp")
    target_link_libraries(reversi_test_pch PRIVATE GTest::gtest GTest::gmock nlohmann_json::nlohmann_json)
    target_compile_options(reversi_test_pch PRIVATE -Og)
    target_precompile_headers(reversi_test_pch PRIVATE ${REVERSI_TEST_PCH_HEADERS})
  endif()
  target_compile_options(${name} PRIVATE -Og)
  target_precompile_headers(${name} REUSE_FROM reversi_test_pch)
endfunction()
