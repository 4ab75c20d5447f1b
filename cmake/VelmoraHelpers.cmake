# Shared build rules: warnings, library folders, one-line tests and benchmarks.

set(VELMORA_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wno-unused-parameter)

function(velmora_warnings target)
  target_compile_options(${target} PRIVATE ${VELMORA_WARNINGS})
endfunction()

# velmora_sources(<out-var> <folder>): every .cpp/.h under a folder, so adding a
# class file never needs a CMake edit.
function(velmora_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  list(FILTER _src EXCLUDE REGEX "/(tests|bench)/")
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# velmora_add_test(<name> SOURCES ... [LIBS ...])
function(velmora_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE velmora_testsupport ${T_LIBS})
  velmora_warnings(${name})
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=C.UTF-8;LC_ALL=C.UTF-8"
    TIMEOUT 300)
endfunction()

# velmora_add_tests_in(<folder> [LIBS ...]): one test program per test_*.cpp.
function(velmora_add_tests_in dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE _tests CONFIGURE_DEPENDS ${dir}/test_*.cpp)
  file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR}/tests ${dir})
  string(REPLACE "/" "_" _prefix "${_rel}")
  foreach(_t ${_tests})
    get_filename_component(_n ${_t} NAME_WE)
    velmora_add_test(${_prefix}_${_n} SOURCES ${_t} LIBS ${T_LIBS})
  endforeach()
endfunction()

# velmora_add_bench(<name> SOURCES ... [LIBS ...])
function(velmora_add_bench name)
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${B_LIBS})
  velmora_warnings(${name})
endfunction()

function(velmora_add_benches_in dir)
  cmake_parse_arguments(B "" "" "LIBS" ${ARGN})
  file(GLOB_RECURSE _b CONFIGURE_DEPENDS ${dir}/bench_*.cpp)
  foreach(_f ${_b})
    get_filename_component(_n ${_f} NAME_WE)
    velmora_add_bench(${_n} SOURCES ${_f} LIBS ${B_LIBS})
  endforeach()
endfunction()
