# Build conventions shared by every area, so that adding a file needs no
# CMake edit:
#  - a library is made of the non-test .cpp/.c files of the folders it names;
#  - every foo_test.cpp (beside the code or in a tests/ folder) is one GoogleTest
#    program and one CTest test, linked with the libraries its area names;
#  - a subfolder with a CMakeLists.txt of its own is added as it is.

set(PV_TEST_LIBS GTest::gtest GTest::gtest_main GTest::gmock)

# A test's own code is checks: compiled unoptimised it builds in a third of
# the time, while the code under test keeps its optimisation. Under the
# sanitizers the checks of every pointer use for null and alignment doubled
# the compile time of that code; the code under test keeps them.
set(PV_TEST_COMPILE_OPTIONS -O0)
if(PV_SANITIZE)
  list(APPEND PV_TEST_COMPILE_OPTIONS -fno-sanitize=null,alignment)
endif()

# The headers every test program starts with (GoogleTest above all), parsed
# once per build into a precompiled header that the test programs share:
# parsing them was most of each test's compile time. A compiler takes a
# precompiled header only when built with the same options, so this target
# is given the test programs' own.
function(pv_add_test_headers)
  if(NOT BUILD_TESTING OR TARGET pv_test_headers)
    return()
  endif()
  add_library(pv_test_headers OBJECT ${PROJECT_SOURCE_DIR}/cmake/TestHeaders.cpp)
  target_link_libraries(pv_test_headers PRIVATE ${PV_TEST_LIBS})
  # Test programs are executables: position-independent as executables are.
  set_target_properties(pv_test_headers PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(pv_test_headers PRIVATE ${PV_TEST_COMPILE_OPTIONS} -fPIE)
  target_compile_definitions(pv_test_headers PRIVATE
    PV_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PV_BINARY_DIR="${PROJECT_BINARY_DIR}")
  target_precompile_headers(pv_test_headers PRIVATE
    <gtest/gtest.h> <algorithm> <climits> <cmath> <cstdint> <cstdio> <cstdlib>
    <cstring> <fstream> <functional> <limits> <memory> <string> <vector>)
endfunction()

# pv_collect_sources(<out> <dir>...): the non-test sources of the folders.
function(pv_collect_sources out)
  set(result)
  foreach(dir IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(FILTER found EXCLUDE REGEX "_test\\.cpp$")
    list(APPEND result ${found})
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# pv_precompile_standard_headers(<target>): the standard headers most of the
# libraries' C++ sources include, parsed once per target: their parsing was
# about a quarter of those sources' compile time.
function(pv_precompile_standard_headers target)
  foreach(header algorithm climits cmath cstdint cstdio cstdlib cstring
          functional limits map memory new string string_view utility vector)
    target_precompile_headers(${target} PRIVATE "$<$<COMPILE_LANGUAGE:CXX>:<${header}>>")
  endforeach()
endfunction()

# pv_add_tests(<prefix> [OWN_HEADERS] DIRS <dir>... LIBS <lib>...): one test
# program per *_test.cpp in the folders and their tests/ subfolders.
# OWN_HEADERS: the libraries bring compile options of their own (the toolkit's),
# which the shared precompiled header was not built with.
function(pv_add_tests prefix)
  cmake_parse_arguments(ARG "OWN_HEADERS" "" "DIRS;LIBS" ${ARGN})
  if(NOT BUILD_TESTING)
    return()
  endif()
  pv_add_test_headers()
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB tests CONFIGURE_DEPENDS ${dir}/*_test.cpp ${dir}/tests/*_test.cpp)
    foreach(test_src IN LISTS tests)
      get_filename_component(test_name ${test_src} NAME_WE)
      set(target ${prefix}_${test_name})
      add_executable(${target} ${test_src})
      target_link_libraries(${target} PRIVATE ${ARG_LIBS} ${PV_TEST_LIBS})
      target_compile_options(${target} PRIVATE ${PV_TEST_COMPILE_OPTIONS})
      if(NOT ARG_OWN_HEADERS)
        target_precompile_headers(${target} REUSE_FROM pv_test_headers)
      endif()
      target_compile_definitions(${target} PRIVATE
        PV_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        PV_BINARY_DIR="${PROJECT_BINARY_DIR}")
      add_test(NAME ${target} COMMAND ${target} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
      set_tests_properties(${target} PROPERTIES
        TIMEOUT 600
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1;UBSAN_OPTIONS=print_stacktrace=1")
    endforeach()
  endforeach()
endfunction()

# pv_add_library(<name> <STATIC|OBJECT|SHARED> DIRS <dir>... LINK <lib>...)
# An INTERFACE library stands in while the folders hold no sources yet.
function(pv_add_library name kind)
  cmake_parse_arguments(ARG "" "" "DIRS;LINK" ${ARGN})
  pv_collect_sources(sources ${ARG_DIRS})
  if(sources)
    add_library(${name} ${kind} ${sources})
    pv_precompile_standard_headers(${name})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARG_LINK})
  endif()
endfunction()

# pv_add_subfolders(): add every direct subfolder that has a CMakeLists.txt.
macro(pv_add_subfolders)
  file(GLOB _pv_children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(_pv_child IN LISTS _pv_children)
    if(IS_DIRECTORY ${_pv_child} AND EXISTS ${_pv_child}/CMakeLists.txt)
      add_subdirectory(${_pv_child})
    endif()
  endforeach()
endmacro()

# pv_engine_c_program(<target>): a C program that links the engine. clang
# links the C++ part of its sanitizer runtimes only into programs it links as
# C++, and the engine's instrumented code needs that part.
function(pv_engine_c_program target)
  if(CMAKE_C_COMPILER_ID STREQUAL "Clang" AND (PV_SANITIZE OR PV_BUILD_FUZZ))
    set_target_properties(${target} PROPERTIES LINKER_LANGUAGE CXX)
  endif()
endfunction()
