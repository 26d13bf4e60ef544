# Build settings and the function that every library of the project is made
# with.

if(LDESOLVE_SANITIZE OR LDESOLVE_FUZZ)
  add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()
if(LDESOLVE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "LDESOLVE_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()

function(ldesolve_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra $<$<BOOL:${LDESOLVE_WERROR}>:-Werror>)
endfunction()

# The program's own code throws nothing and calls no code that could, so it
# is built without exception tables: that keeps the C++ runtime library out
# of the program altogether (see the link options of ldesolve).
function(ldesolve_runtime_free target)
  target_compile_options(${target} PRIVATE -fno-exceptions -fno-rtti)
endfunction()

# ldesolve_library(<name> [INTERNAL] SOURCES <file>... [LINKS <target>...])
#
# A static library of the project. A public one is installed as
# libldesolve_<name>.a with the alias ldesolve::<name>; its headers keep their
# folder, under include/ldesolve, so that "valueio/valueio.h" and
# "solver/solver.h" resolve the same way everywhere. An INTERNAL one serves
# the program, the tests and the fuzz targets only: it is built when one of
# them needs it, never for a project that merely uses the libraries.
function(ldesolve_library target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "INTERNAL" "" "SOURCES;LINKS")
  if(arg_INTERNAL)
    add_library(${target} STATIC EXCLUDE_FROM_ALL ${arg_SOURCES})
  else()
    add_library(${target} STATIC ${arg_SOURCES})
    add_library(ldesolve::${target} ALIAS ${target})
    set_target_properties(${target} PROPERTIES
      OUTPUT_NAME ldesolve_${target}
      EXPORT_NAME ${target})
  endif()
  target_compile_features(${target} PUBLIC cxx_std_17)
  target_include_directories(${target} PUBLIC
    $<BUILD_INTERFACE:${PROJECT_SOURCE_DIR}>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/ldesolve>)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
  ldesolve_warnings(${target})
  ldesolve_runtime_free(${target})
endfunction()

# The hardening of Debian's default build flags (dpkg-buildflags): PIE,
# stack protector, fortified libc calls, read-only relocations bound at
# start-up. _FORTIFY_SOURCE needs optimisation, and the sanitizers bring
# checks of their own.
if(LDESOLVE_HARDEN AND NOT LDESOLVE_SANITIZE AND NOT LDESOLVE_FUZZ)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-fstack-protector-strong
    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
  add_link_options(LINKER:-z,relro,-z,now)
endif()
