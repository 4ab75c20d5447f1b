# Shared build rules: warnings, one line per subsystem, one line per test area
# and per benchmark.

set(VELMORA_WARNINGS -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
    -Wold-style-cast -Wcast-align -Woverloaded-virtual -Wno-unused-parameter)

function(velmora_warnings target)
  target_compile_options(${target} PRIVATE ${VELMORA_WARNINGS})
endfunction()

# velmora_sources(<out-var> <folder>): every .cpp/.h/.qrc under a folder, so
# adding a class file never needs a CMake edit.
function(velmora_sources out dir)
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${dir}/*.cpp ${dir}/*.h ${dir}/*.qrc)
  # Only the tests and benchmarks inside the source tree: the checkout's own
  # path may hold such a folder name.
  set(_sin)
  foreach(_f ${_src})
    file(RELATIVE_PATH _r ${CMAKE_SOURCE_DIR} ${_f})
    if(NOT _r MATCHES "(^|/)(tests|bench)/")
      list(APPEND _sin ${_f})
    endif()
  endforeach()
  set(_src ${_sin})
  set(${out} ${_src} PARENT_SCOPE)
endfunction()

# velmora_pch(<target> <set>): the target's files start with one of the
# header sets in cmake/pch (motor, ui, pruebas) precompiled. Each set is
# compiled once for each symbol visibility, by a target of its own that has
# only the definitions every user of the set shares (the compiler refuses a
# precompiled header made with a definition the file being compiled lacks),
# so a build holds a handful of precompiled headers rather than one a
# target. -DVELMORA_PCH=OFF builds without them (to find a missing include).
option(VELMORA_PCH "Precompiled Qt, standard library and gtest headers" ON)

# The test programs' own files (the tests' steps, fixtures and fakes; not
# the code under test, which keeps the build type's optimisation) are
# compiled with -Og: at -O2 they took most of the build's time.
set(VELMORA_OPTIMIZACION_PRUEBAS "-Og" CACHE STRING
    "Optimisation of the test programs' own files (empty: the build type's)")

function(velmora_optimizacion_pruebas target)
  if(VELMORA_OPTIMIZACION_PRUEBAS)
    target_compile_options(${target} PRIVATE ${VELMORA_OPTIMIZACION_PRUEBAS})
  endif()
endfunction()

# The test programs' files are compiled a few at a time in one unit: each
# file alone spent a good part of its time loading the precompiled headers
# and instantiating the same test templates. A file whose names clash with
# another's in its program is compiled alone (tests/CompiladosSolos.txt); 0
# compiles every file alone.
set(VELMORA_UNIDAD_PRUEBAS 6 CACHE STRING "Test files compiled together in one unit (0: each alone)")

function(velmora_unidad_pruebas target)
  if(NOT VELMORA_UNIDAD_PRUEBAS GREATER 1)
    return()
  endif()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${VELMORA_UNIDAD_PRUEBAS})
  set(_lista ${CMAKE_SOURCE_DIR}/tests/CompiladosSolos.txt)
  set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_lista})
  file(STRINGS ${_lista} _solos REGEX "^[^#]")
  get_target_property(_fuentes ${target} SOURCES)
  foreach(_f ${_fuentes})
    file(RELATIVE_PATH _r ${CMAKE_SOURCE_DIR} ${_f})
    if(_r IN_LIST _solos)
      set_source_files_properties(${_f} TARGET_DIRECTORY ${target} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    endif()
  endforeach()
endfunction()

set(VELMORA_PCH_motor Qt6::Core Qt6::Gui Qt6::Sql)
set(VELMORA_PCH_ui Qt6::Core Qt6::Gui Qt6::Sql Qt6::Widgets)
set(VELMORA_PCH_pruebas Qt6::Core Qt6::Gui Qt6::Sql Qt6::Widgets GTest::gtest)

function(velmora_pch target conjunto)
  if(NOT VELMORA_PCH)
    return()
  endif()
  get_target_property(_vis ${target} CXX_VISIBILITY_PRESET)
  get_target_property(_inl ${target} VISIBILITY_INLINES_HIDDEN)
  if(_inl)
    set(_inl ON)
  else()
    set(_inl OFF)
  endif()
  set(_dueno velmora_pch_${conjunto}_${_vis}_${_inl})
  if(NOT TARGET ${_dueno})
    set(_fuente ${CMAKE_BINARY_DIR}/pch/${_dueno}.cpp)
    if(NOT EXISTS ${_fuente})
      file(WRITE ${_fuente} "// Compiles the precompiled headers only.\n")
    endif()
    add_library(${_dueno} OBJECT ${_fuente})
    set_target_properties(${_dueno} PROPERTIES CXX_VISIBILITY_PRESET ${_vis} VISIBILITY_INLINES_HIDDEN ${_inl}
                                               AUTOMOC OFF)
    target_link_libraries(${_dueno} PRIVATE ${VELMORA_PCH_${conjunto}})
    # The warnings too: -Wpedantic changes what the compiler predefines.
    velmora_warnings(${_dueno})
    if(conjunto STREQUAL "motor")
      velmora_sin_widgets(${_dueno})
    elseif(conjunto STREQUAL "pruebas")
      velmora_optimizacion_pruebas(${_dueno})
    endif()
    target_precompile_headers(${_dueno} PRIVATE ${CMAKE_SOURCE_DIR}/cmake/pch/${conjunto}.h)
  endif()
  target_precompile_headers(${target} REUSE_FROM ${_dueno})
endfunction()

# velmora_sin_widgets(<target>): a widget header included by the target's
# files stops its build (every QtWidgets header includes the one that
# cmake/sin_widgets puts first on the path).
function(velmora_sin_widgets target)
  target_include_directories(${target} BEFORE PRIVATE ${CMAKE_SOURCE_DIR}/cmake/sin_widgets)
endfunction()

# velmora_subsistema(<target>
#     [DEPENDE <engine targets>]        the floors below, engine libraries only
#     [PRIVADAS <libs>]                 what the engine uses inside
#     [UI_PRIVADAS <libs>]              what the windows use inside
#     [DEFINICIONES <defs>]             compile definitions of both libraries
#     [EXPORTA]                         the classes carry an export macro;
#                                       everything else stays hidden)
#
# The folder of the calling CMakeLists.txt gives two shared libraries: the
# engine <target> from every file outside a ui/ folder, and <target>_ui from
# the files in ui/ folders, on top of the engine. The engine links QtCore,
# QtGui and QtSql and never QtWidgets: a widget include in an engine file
# does not compile. The windows' library links the windows' libraries of the
# floors below, so a program that shows windows links the _ui libraries of
# the floors it uses.
function(velmora_subsistema target)
  cmake_parse_arguments(S "EXPORTA" "" "DEPENDE;PRIVADAS;UI_PRIVADAS;DEFINICIONES" ${ARGN})
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  velmora_sources(_todo ${dir})
  set(_motor ${_todo})
  set(_ui ${_todo})
  list(FILTER _motor EXCLUDE REGEX "^${dir}/(.*/)?ui/")
  list(FILTER _ui INCLUDE REGEX "^${dir}/(.*/)?ui/")

  add_library(${target} SHARED ${_motor})
  target_include_directories(${target} PUBLIC ${dir})
  velmora_sin_widgets(${target})
  target_link_libraries(${target} PUBLIC Qt6::Core Qt6::Gui Qt6::Sql ${S_DEPENDE} PRIVATE fmt::fmt ${S_PRIVADAS})
  target_link_options(${target} PRIVATE -Wl,--no-undefined)
  if(S_DEFINICIONES)
    target_compile_definitions(${target} PRIVATE ${S_DEFINICIONES})
  endif()
  if(NOT S_EXPORTA)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET default VISIBILITY_INLINES_HIDDEN OFF)
  endif()
  velmora_warnings(${target})
  velmora_pch(${target} motor)

  if(_ui)
    set(_ui_abajo)
    foreach(_d ${S_DEPENDE})
      if(TARGET ${_d}_ui)
        list(APPEND _ui_abajo ${_d}_ui)
      endif()
    endforeach()
    add_library(${target}_ui SHARED ${_ui})
    target_link_libraries(${target}_ui PUBLIC ${target} ${_ui_abajo} Qt6::Widgets PRIVATE fmt::fmt ${S_UI_PRIVADAS})
    target_link_options(${target}_ui PRIVATE -Wl,--no-undefined)
    if(S_DEFINICIONES)
      target_compile_definitions(${target}_ui PRIVATE ${S_DEFINICIONES})
    endif()
    if(NOT S_EXPORTA)
      set_target_properties(${target}_ui PROPERTIES CXX_VISIBILITY_PRESET default VISIBILITY_INLINES_HIDDEN OFF)
    endif()
    velmora_warnings(${target}_ui)
    # The few windows' libraries with hidden symbols take the engine's set:
    # a widget set of their own would add a large file to the build for a
    # few dozen files.
    if(S_EXPORTA)
      velmora_pch(${target}_ui motor)
    else()
      velmora_pch(${target}_ui ui)
    endif()
  endif()
endfunction()

# velmora_pruebas(<name> [CARPETA <dir>] [SOLO_CARPETA] LIBS <libs>): one
# test program for a test area, from every test_*.cpp below the folder (its
# ui/ tests included; with SOLO_CARPETA only those directly in it). ctest
# lists and runs each test on its own, in parallel; every test sees the run's
# shared MariaDB server (one variable only: gtest_discover_tests splits a list
# of them into separate properties).
function(velmora_pruebas name)
  cmake_parse_arguments(T "SOLO_CARPETA" "CARPETA" "LIBS" ${ARGN})
  if(NOT T_CARPETA)
    set(T_CARPETA ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  if(T_SOLO_CARPETA)
    file(GLOB _tests CONFIGURE_DEPENDS ${T_CARPETA}/test_*.cpp)
  else()
    file(GLOB_RECURSE _tests CONFIGURE_DEPENDS ${T_CARPETA}/test_*.cpp)
  endif()
  add_executable(${name} ${_tests})
  target_link_libraries(${name} PRIVATE velmora_testsupport ${T_LIBS})
  # Every library named is loaded, as the program loads them and as the
  # sanitized build does (the compiler drops --as-needed there): a window
  # library's registration, such as the on-screen messages, is then in force
  # in every build, and a test that leaves a message unscripted shows it in
  # the normal build too.
  target_link_options(${name} PRIVATE LINKER:--no-as-needed)
  target_include_directories(${name} PRIVATE ${T_CARPETA})
  velmora_warnings(${name})
  velmora_optimizacion_pruebas(${name})
  velmora_pch(${name} pruebas)
  velmora_unidad_pruebas(${name})
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES
      ENVIRONMENT "VELMORA_MARIADB_PRUEBAS=${VELMORA_MARIADB_PRUEBAS}"
      FIXTURES_REQUIRED MariaDB
      TIMEOUT 300)
endfunction()

# velmora_pruebas_en(<dir> LIBS <libs>): one program per area folder directly
# below <dir>, named <prefix>_<area>, plus <prefix>_general for the test
# files directly in <dir>.
function(velmora_pruebas_en dir)
  cmake_parse_arguments(T "" "" "LIBS" ${ARGN})
  file(RELATIVE_PATH _rel ${CMAKE_SOURCE_DIR}/tests ${dir})
  string(REPLACE "/" "_" _prefix "${_rel}")
  file(GLOB _sueltos CONFIGURE_DEPENDS ${dir}/test_*.cpp)
  if(_sueltos)
    velmora_pruebas(${_prefix}_general CARPETA ${dir} SOLO_CARPETA LIBS ${T_LIBS})
  endif()
  file(GLOB _areas LIST_DIRECTORIES true CONFIGURE_DEPENDS ${dir}/*)
  foreach(_a ${_areas})
    if(IS_DIRECTORY ${_a})
      file(GLOB_RECURSE _hay CONFIGURE_DEPENDS ${_a}/test_*.cpp)
      if(_hay)
        get_filename_component(_n ${_a} NAME)
        velmora_pruebas(${_prefix}_${_n} CARPETA ${_a} LIBS ${T_LIBS})
      endif()
    endif()
  endforeach()
endfunction()

# velmora_add_bench(<name> SOURCES ... [LIBS ...] [SIN_QT])
function(velmora_add_bench name)
  cmake_parse_arguments(B "SIN_QT" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${B_SOURCES})
  target_link_libraries(${name} PRIVATE benchmark::benchmark ${B_LIBS})
  velmora_warnings(${name})
  # The engine's header set, as the code a benchmark measures is built
  # (SIN_QT: the code measured does without Qt).
  if(NOT B_SIN_QT)
    velmora_pch(${name} motor)
  endif()
endfunction()

function(velmora_add_benches_in dir)
  cmake_parse_arguments(B "SIN_QT" "" "LIBS" ${ARGN})
  set(_sin_qt)
  if(B_SIN_QT)
    set(_sin_qt SIN_QT)
  endif()
  file(GLOB_RECURSE _b CONFIGURE_DEPENDS ${dir}/bench_*.cpp)
  foreach(_f ${_b})
    get_filename_component(_n ${_f} NAME_WE)
    velmora_add_bench(${_n} SOURCES ${_f} LIBS ${B_LIBS} ${_sin_qt})
  endforeach()
endfunction()
