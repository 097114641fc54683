# Build conventions shared by every area, so that adding a file needs no
# CMake edit:
#  - a library is made of the non-test .cpp/.c files of the folders it names;
#  - every foo_test.cpp (beside the code or in a tests/ folder) is one CTest
#    test; the test sources of an area make one GoogleTest program, linked
#    with the libraries the area names;
#  - a subfolder with a CMakeLists.txt of its own is added as it is.

# What the single-program tests in tools/ link; the tests of the libraries
# have a main of their own (pv_add_test_program).
set(PV_TEST_LIBS GTest::gtest GTest::gtest_main GTest::gmock)

# A test's own code is checks: compiled unoptimised it builds in a third of
# the time, while the code under test keeps its optimisation. Under the
# sanitizers the checks of every pointer use for null and alignment doubled
# the compile time of that code; the code under test keeps them.
set(PV_TEST_COMPILE_OPTIONS -O0)
set(PV_TEST_BATCH_SIZE 16 CACHE STRING "Test sources compiled together in one translation unit")
if(PV_SANITIZE)
  list(APPEND PV_TEST_COMPILE_OPTIONS -fno-sanitize=null,alignment)
endif()

# pv_add_test_objects(<target> <source>): an object library compiled as the
# test programs are, with their options and definitions, so that its objects
# and its precompiled header fit them.
function(pv_add_test_objects target source)
  add_library(${target} OBJECT ${source})
  target_link_libraries(${target} PRIVATE ${PV_TEST_LIBS})
  # Test programs are executables: position-independent as executables are.
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE OFF)
  target_compile_options(${target} PRIVATE ${PV_TEST_COMPILE_OPTIONS} -fPIE)
  target_compile_definitions(${target} PRIVATE
    PV_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PV_BINARY_DIR="${PROJECT_BINARY_DIR}")
endfunction()

# The headers every test program starts with (GoogleTest above all), parsed
# once per build into a precompiled header that the test programs share:
# parsing them was most of each test's compile time. A compiler takes a
# precompiled header only when built with the same options, so this target
# is given the test programs' own. With it, the shared main, compiled once
# for every test program rather than once for each.
function(pv_add_test_headers)
  if(NOT BUILD_TESTING OR TARGET pv_test_headers)
    return()
  endif()
  pv_add_test_objects(pv_test_headers ${PROJECT_SOURCE_DIR}/cmake/TestHeaders.cpp)
  target_precompile_headers(pv_test_headers PRIVATE
    <gtest/gtest.h> <algorithm> <climits> <cmath> <cstdint> <cstdio> <cstdlib>
    <cstring> <fstream> <functional> <limits> <memory> <string> <vector>)
  pv_add_test_objects(pv_test_main ${PROJECT_SOURCE_DIR}/cmake/TestMain.cpp)
  target_precompile_headers(pv_test_main REUSE_FROM pv_test_headers)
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

# pv_unity_by_folder(<target> <batch>): the target's C++ sources compile in
# batches of at most <batch> sources of one folder, each batch one
# translation unit. Headers and the templates they hold are then compiled
# once a batch rather than once a source, which was most of each source's
# compile time. So the file-local names of a folder's sources are distinct
# from each other's; sources of different folders never meet in a batch.
# A source marked SKIP_UNITY_BUILD_INCLUSION compiles on its own.
function(pv_unity_by_folder target batch)
  get_target_property(sources ${target} SOURCES)
  set(folders)
  foreach(src IN LISTS sources)
    get_source_file_property(skip ${src} SKIP_UNITY_BUILD_INCLUSION)
    if(skip OR NOT src MATCHES "\\.cpp$")
      continue()
    endif()
    get_filename_component(folder ${src} ABSOLUTE)
    get_filename_component(folder ${folder} DIRECTORY)
    file(RELATIVE_PATH folder ${CMAKE_CURRENT_SOURCE_DIR} ${folder})
    if(folder STREQUAL "")
      set(folder "top")
    endif()
    string(MAKE_C_IDENTIFIER "${folder}" key)
    list(APPEND folders ${key})
    list(APPEND in_${key} ${src})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  foreach(key IN LISTS folders)
    list(LENGTH in_${key} count)
    # Batches of even size: 17 sources make two of 9 and 8, not 16 and 1.
    math(EXPR batches "(${count} + ${batch} - 1) / ${batch}")
    set(index 0)
    foreach(src IN LISTS in_${key})
      math(EXPR group "${index} * ${batches} / ${count}")
      set_source_files_properties(${src} PROPERTIES UNITY_GROUP "${key}_${group}")
      math(EXPR index "${index} + 1")
    endforeach()
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
  # gcc takes the sources a batch includes for headers, and warns of their
  # members whose types are file-local, as it would in a header.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE $<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
  endif()
endfunction()

# pv_links_toolkit(<out> <lib>...): TRUE when a library, or one it links
# however deep, is the toolkit's (Qt6::...).
function(pv_links_toolkit out)
  set(pending ${ARGN})
  set(seen)
  set(found FALSE)
  while(pending)
    list(POP_FRONT pending lib)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" lib "${lib}")
    if(lib MATCHES "^Qt6::")
      set(found TRUE)
      break()
    endif()
    if(NOT TARGET "${lib}" OR lib IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${lib})
    get_target_property(imported ${lib} IMPORTED)
    get_target_property(links ${lib} INTERFACE_LINK_LIBRARIES)
    if(links)
      list(APPEND pending ${links})
    endif()
    if(NOT imported)
      get_target_property(links ${lib} LINK_LIBRARIES)
      if(links)
        list(APPEND pending ${links})
      endif()
    endif()
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# pv_link_fixed_address(<target>): the program is linked at a fixed address
# rather than as a position-independent executable. Its start then applies
# no relocations of its own: the sanitizer build's largest test program
# carries over a million, and applying them was half of each start's time
# and of its page faults, paid by every CTest test and selection listing.
# Programs that link the toolkit stay position-independent, as the toolkit
# (built to reduce its relocations) asks of them.
function(pv_link_fixed_address target)
  get_target_property(libs ${target} LINK_LIBRARIES)
  pv_links_toolkit(toolkit ${libs})
  if(NOT toolkit AND CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_link_options(${target} PRIVATE -no-pie)
  endif()
endfunction()

# pv_add_test_program(<target> [OWN_HEADERS] SOURCES <src>... LIBS <lib>...):
# a GoogleTest program with the tests' compile options and the shared main
# (cmake/TestMain.cpp), which runs all its tests or those of one source.
# OWN_HEADERS: the libraries bring compile options of their own (the toolkit's),
# which the shared precompiled header was not built with.
function(pv_add_test_program target)
  cmake_parse_arguments(ARG "OWN_HEADERS" "" "SOURCES;LIBS" ${ARGN})
  pv_add_test_headers()
  add_executable(${target} ${ARG_SOURCES} $<TARGET_OBJECTS:pv_test_main>)
  target_link_libraries(${target} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock)
  # Test sources compile in batches, each batch one translation unit: the
  # templates that every test instantiates (GoogleTest's assertions, the
  # containers) are then compiled once a batch rather than once a source,
  # which was most of a test's compile time. So a test source keeps its own
  # names distinct from those of the other tests of its program, and
  # includes what it uses.
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${PV_TEST_BATCH_SIZE})
  if(ARG_OWN_HEADERS)
    pv_compile_as_test_code(${target} OWN_HEADERS)
  else()
    pv_compile_as_test_code(${target})
  endif()
  pv_link_fixed_address(${target})
endfunction()

# pv_compile_as_test_code(<target> [OWN_HEADERS]): the target's own sources
# are a test's checks: compiled with the tests' options and, unless its
# libraries bring compile options of their own (OWN_HEADERS), starting from
# the shared precompiled test headers.
function(pv_compile_as_test_code target)
  cmake_parse_arguments(ARG "OWN_HEADERS" "" "" ${ARGN})
  pv_add_test_headers()
  target_compile_options(${target} PRIVATE ${PV_TEST_COMPILE_OPTIONS})
  if(NOT ARG_OWN_HEADERS)
    target_precompile_headers(${target} REUSE_FROM pv_test_headers)
  endif()
  target_compile_definitions(${target} PRIVATE
    PV_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    PV_BINARY_DIR="${PROJECT_BINARY_DIR}")
endfunction()

# pv_start_early(<test>...): tests that take long, much of it waiting (on a
# server's held-back reply, on a time-out they check) or compiling: CTest
# starts them early (COST), beside the others, rather than last and alone.
function(pv_start_early)
  foreach(test IN LISTS ARGN)
    if(TEST ${test})
      set_tests_properties(${test} PROPERTIES COST 40)
    endif()
  endforeach()
endfunction()

# pv_add_file_test(<name> <program> <source>): the CTest test <name> that runs
# the tests <program> holds from <source>, in a process of their own. The
# command is kept in the global property PV_TEST_COMMAND_<name> for tests that
# run it once more in another setting (pv_add_xcb_test); the sources each
# program is run for are kept for pv_add_test_selection_checks.
function(pv_add_file_test name program source)
  file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR} ${source})
  set(command $<TARGET_FILE:${program}> --pv_test_file=${relative})
  set_property(GLOBAL PROPERTY PV_TEST_COMMAND_${name} "${command}")
  set_property(GLOBAL APPEND PROPERTY PV_FILE_TEST_PROGRAMS ${program})
  set_property(GLOBAL APPEND PROPERTY PV_FILE_TEST_SOURCES_${program} ${relative})
  add_test(NAME ${name} COMMAND ${command} WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
  set_tests_properties(${name} PROPERTIES
    TIMEOUT 600
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1;UBSAN_OPTIONS=print_stacktrace=1")
endfunction()

# pv_add_test_selection_checks(): after every test is added, a CTest test
# <program>_selection for each program that pv_add_file_test runs. It fails
# when a test of the program is run by no CTest test or by two, or when a
# source's selection is not exactly the tests that the source defines:
# GoogleTest runs a filter that matches nothing as a passing run of no test,
# so a fault in the selection would otherwise pass the whole suite.
function(pv_add_test_selection_checks)
  get_property(programs GLOBAL PROPERTY PV_FILE_TEST_PROGRAMS)
  list(REMOVE_DUPLICATES programs)
  foreach(program IN LISTS programs)
    get_property(sources GLOBAL PROPERTY PV_FILE_TEST_SOURCES_${program})
    add_test(NAME ${program}_selection
      COMMAND /usr/bin/python3 ${PROJECT_SOURCE_DIR}/cmake/check_test_selection.py
              ${PROJECT_SOURCE_DIR} $<TARGET_FILE:${program}> ${sources})
    # Listing the tests runs none: the leak check at exit would only add
    # to each of the many starts. A check starts the program once per
    # source: CTest starts the large ones early (COST), beside the others,
    # rather than last and alone.
    list(LENGTH sources starts)
    set_tests_properties(${program}_selection PROPERTIES TIMEOUT 600 COST ${starts}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=0")
  endforeach()
  pv_add_selection_checker_tests()
endfunction()

# pv_add_selection_checker_tests(): the selection check run on two small
# programs of the same tests, one with the shared main and one whose main
# selects no test (cmake/selectioncheck). The check must pass the first and
# fail the second, naming what the selection leaves out: a check that passes
# whatever it finds would pass the whole suite too. Neither program is a
# file test of its own, so no selection check of the suite runs them.
function(pv_add_selection_checker_tests)
  set(dir ${PROJECT_SOURCE_DIR}/cmake/selectioncheck)
  set(check /usr/bin/python3 ${PROJECT_SOURCE_DIR}/cmake/check_test_selection.py ${PROJECT_SOURCE_DIR})
  set(source cmake/selectioncheck/SelectionFixture.cpp)
  pv_add_test_program(pv_selection_sound SOURCES ${dir}/SelectionFixture.cpp)
  add_executable(pv_selection_broken ${dir}/SelectionFixture.cpp ${dir}/UnselectingMain.cpp)
  target_link_libraries(pv_selection_broken PRIVATE GTest::gtest)
  target_compile_options(pv_selection_broken PRIVATE ${PV_TEST_COMPILE_OPTIONS})
  # Compiled in one batch as the test programs are, so that GoogleTest names
  # the file of each test by its full path (the compiler is handed a path
  # relative to the build folder otherwise).
  set_target_properties(pv_selection_broken PROPERTIES UNITY_BUILD ON)
  add_test(NAME check_test_selection_passes_a_sound_selection
    COMMAND ${check} $<TARGET_FILE:pv_selection_sound> ${source})
  add_test(NAME check_test_selection_fails_a_broken_selection
    COMMAND /bin/sh -c [[out=$("$@"); status=$?; echo "$out"; test $status -eq 1 && echo "$out" | grep -q "its selection leaves out SelectionFixture.First"]]
            sh ${check} $<TARGET_FILE:pv_selection_broken> ${source})
  set_tests_properties(check_test_selection_passes_a_sound_selection check_test_selection_fails_a_broken_selection
    PROPERTIES TIMEOUT 120 ENVIRONMENT "ASAN_OPTIONS=detect_leaks=0")
endfunction()

# pv_add_tests(<prefix> [OWN_HEADERS] DIRS <dir>... LIBS <lib>...
#              [EXCLUDE <name>...] [PROGRAMS <out>]):
# every *_test.cpp in the folders and their tests/ subfolders, linked into one
# program <prefix>_tests (a link per library rather than one per source was
# most of the suite's build time); each source stays a CTest test of its own,
# <prefix>_<source name>. A source that sets what holds for its whole process
# (the sanitizer's options, operator new of its own as FailingAllocator.h has
# it, or the toolkit's environment, read once when the application starts)
# gets a program of its own, <prefix>_<name>.
# The sources named after EXCLUDE (without extension) are left to the caller;
# PROGRAMS names a variable that receives the programs made.
function(pv_add_tests prefix)
  cmake_parse_arguments(ARG "OWN_HEADERS" "PROGRAMS" "DIRS;LIBS;EXCLUDE" ${ARGN})
  if(NOT BUILD_TESTING)
    return()
  endif()
  set(own_headers)
  if(ARG_OWN_HEADERS)
    set(own_headers OWN_HEADERS)
  endif()
  set(shared)
  set(programs)
  foreach(dir IN LISTS ARG_DIRS)
    file(GLOB tests CONFIGURE_DEPENDS ${dir}/*_test.cpp ${dir}/tests/*_test.cpp)
    foreach(test_src IN LISTS tests)
      get_filename_component(test_name ${test_src} NAME_WE)
      if(test_name IN_LIST ARG_EXCLUDE)
        continue()
      endif()
      file(STRINGS ${test_src} own_process REGEX "__asan_default_options|operator new|FailingAllocator\\.h|setenv\\(\"QT_")
      if(own_process)
        pv_add_test_program(${prefix}_${test_name} ${own_headers} SOURCES ${test_src} LIBS ${ARG_LIBS})
        pv_add_file_test(${prefix}_${test_name} ${prefix}_${test_name} ${test_src})
        list(APPEND programs ${prefix}_${test_name})
      else()
        list(APPEND shared ${test_src})
      endif()
    endforeach()
  endforeach()
  if(shared)
    pv_add_test_program(${prefix}_tests ${own_headers} SOURCES ${shared} LIBS ${ARG_LIBS})
    list(APPEND programs ${prefix}_tests)
    foreach(test_src IN LISTS shared)
      get_filename_component(test_name ${test_src} NAME_WE)
      pv_add_file_test(${prefix}_${test_name} ${prefix}_tests ${test_src})
    endforeach()
  endif()
  if(ARG_PROGRAMS)
    set(${ARG_PROGRAMS} ${programs} PARENT_SCOPE)
  endif()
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
