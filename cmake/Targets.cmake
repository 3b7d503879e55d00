# The three kinds of target that a folder can be: a layer, a test program, a benchmark program.

# The .cpp files below `folder`, less those whose path matches one of the further arguments.
function(skiff_sources result folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  foreach(pattern ${ARGN})
    list(FILTER sources EXCLUDE REGEX ${pattern})
  endforeach()
  set(${result} ${sources} PARENT_SCOPE)
endfunction()

# skiff_layer(<folder> [USES <layer>...] [LINKS <library>...] [EXCEPT <pattern>...])
#
# Makes the library skiff_<folder>. It is an object library, handed on whole to each program above it,
# because nothing refers to the class descriptions and asset formats that register themselves.
function(skiff_layer folder)
  cmake_parse_arguments(ARG "" "" "USES;LINKS;EXCEPT" ${ARGN})
  skiff_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${ARG_EXCEPT})
  list(TRANSFORM ARG_USES PREPEND skiff_)
  add_library(skiff_${folder} OBJECT ${sources})
  target_include_directories(skiff_${folder} PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(skiff_${folder} PUBLIC ${ARG_USES} PRIVATE ${ARG_LINKS})
  target_sources(skiff_${folder} INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:$<TARGET_OBJECTS:skiff_${folder}>>)
endfunction()

# skiff_tests(<folder> [USES <layer>...] [LINKS <library>...] [EXCEPT <pattern>...] [THREADED])
#
# Makes <folder>_tests from tests/<folder>. THREADED ones also run under ThreadSanitizer.
function(skiff_tests folder)
  cmake_parse_arguments(ARG "THREADED" "" "USES;LINKS;EXCEPT" ${ARGN})
  skiff_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder} ${ARG_EXCEPT})
  if(SKIFF_SANITIZE STREQUAL "thread" AND NOT ARG_THREADED)
    return()
  endif()
  list(TRANSFORM ARG_USES PREPEND skiff_)
  add_executable(${folder}_tests ${sources})
  target_link_libraries(${folder}_tests PRIVATE skiff_support ${ARG_USES} ${ARG_LINKS})
  set_target_properties(${folder}_tests PROPERTIES ENABLE_EXPORTS ON)
  gtest_discover_tests(${folder}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
                       NO_PRETTY_VALUES PROPERTIES LABELS ${folder} TIMEOUT 300)
endfunction()

# skiff_bench(<folder> [USES <layer>...] [LINKS <library>...])
#
# Makes <folder>_bench from bench/<folder>, as part of the target `benchmarks`.
function(skiff_bench folder)
  cmake_parse_arguments(ARG "" "" "USES;LINKS" ${ARGN})
  skiff_sources(sources ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
  list(TRANSFORM ARG_USES PREPEND skiff_)
  add_executable(${folder}_bench EXCLUDE_FROM_ALL ${sources})
  target_link_libraries(${folder}_bench PRIVATE skiff_figures ${ARG_USES} ${ARG_LINKS})
  add_dependencies(benchmarks ${folder}_bench)
endfunction()
