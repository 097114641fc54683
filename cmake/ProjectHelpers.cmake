# Build conventions shared by every area, so that adding a file needs no
# CMake edit:
#  - a library is made of the non-test .cpp/.c files of the folders it names;
#  - every foo_test.cpp (beside the code or in a tests/ folder) is one GoogleTest
#    program and one CTest test, linked with the libraries its area names;
#  - a subfolder with a CMakeLists.txt of its own is added as it is.

set(PV_TEST_LIBS GTest::gtest GTest::gtest_main GTest::gmock)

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

# pv_add_tests(<prefix> DIRS <dir>... LIBS <lib>...): one test program per
# *_test.cpp in the folders and their tests/ subfolders.
function(pv_add_tests prefix)
  cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
  if(NOT BUILD_TESTING)
    return()
  endif()
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB tests CONFIGURE_DEPENDS ${dir}/*_test.cpp ${dir}/tests/*_test.cpp)
    foreach(test_src IN LISTS tests)
      get_filename_component(test_name ${test_src} NAME_WE)
      set(target ${prefix}_${test_name})
      add_executable(${target} ${test_src})
      target_link_libraries(${target} PRIVATE ${ARG_LIBS} ${PV_TEST_LIBS})
      # A test's own code is checks: compiled unoptimised it builds in a third
      # of the time, while the code under test keeps its optimisation.
      if(PV_SANITIZE)
        target_compile_options(${target} PRIVATE -O0)
      endif()
      target_compile_definitions(${target} PRIVATE
        PV_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        PV_BINARY_DIR="${PROJECT_BINARY_DIR}"
        PV_TEST_DIR="${dir}")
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
