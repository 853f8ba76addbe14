# Helpers shared by every folder.

# reversi_library(NAME SOURCES... [DEPS targets...]) -> target reversi_NAME,
# with src/ on the include path so headers are included as "rules/reversi.h".
function(reversi_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_library(reversi_${name} STATIC ${ARG_SOURCES})
  target_include_directories(reversi_${name} PUBLIC "${CMAKE_SOURCE_DIR}/src")
  target_link_libraries(reversi_${name} PUBLIC ${ARG_DEPS})
endfunction()

# reversi_test(NAME SOURCES... [DEPS targets...] [LABELS labels...])
# -> a GoogleTest program whose cases are registered with CTest. Tests find
# the shared data through REVERSI_SHARED_DIR and the assets through
# REVERSI_ASSETS_DIR, and the built programs through REVERSI_BIN_DIR.
function(reversi_test name)
  cmake_parse_arguments(ARG "" "TIMEOUT" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    REVERSI_SHARED_DIR="${REVERSI_SHARED_DIR}"
    REVERSI_ASSETS_DIR="${REVERSI_ASSETS_DIR}"
    REVERSI_BIN_DIR="${CMAKE_BINARY_DIR}")
  if(NOT ARG_TIMEOUT)
    set(ARG_TIMEOUT 300)
  endif()
  if("threads" IN_LIST ARG_LABELS)
    set_property(GLOBAL APPEND PROPERTY REVERSI_THREAD_TESTS ${name})
  endif()
  set(props TIMEOUT ${ARG_TIMEOUT})
  if(ARG_LABELS)
    list(APPEND props LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()
