# The build settings as interface targets, and the functions that every
# library and executable of the project is made with. Nothing here touches
# the flags of the directory, so a project that takes this tree with
# add_subdirectory() builds its own targets as it always did.

# Warnings, linked by every target of the project.
add_library(ldesolve_warnings INTERFACE)
target_compile_options(ldesolve_warnings INTERFACE -Wall -Wextra
  $<$<BOOL:${LDESOLVE_WERROR}>:-Werror>)

# AddressSanitizer and UndefinedBehaviorSanitizer for the sanitizer and fuzz
# builds; libFuzzer's coverage instrumentation for the fuzz build.
add_library(ldesolve_sanitizers INTERFACE)
if(LDESOLVE_SANITIZE OR LDESOLVE_FUZZ)
  target_compile_options(ldesolve_sanitizers INTERFACE
    -fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  target_link_options(ldesolve_sanitizers INTERFACE -fsanitize=address,undefined)
endif()
if(LDESOLVE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "LDESOLVE_FUZZ needs clang (-DCMAKE_CXX_COMPILER=clang++)")
  endif()
  target_compile_options(ldesolve_sanitizers INTERFACE -fsanitize=fuzzer-no-link)
endif()

# The hardening of Debian's default build flags (dpkg-buildflags): PIE
# (through each target's POSITION_INDEPENDENT_CODE), stack protector,
# fortified libc calls, read-only relocations bound at start-up.
# _FORTIFY_SOURCE needs optimisation, and the sanitizers bring checks of
# their own, so the option is off with them.
add_library(ldesolve_hardening INTERFACE)
if(LDESOLVE_HARDEN)
  include(CheckPIESupported)
  check_pie_supported()
  target_compile_options(ldesolve_hardening INTERFACE -fstack-protector-strong
    $<$<NOT:$<CONFIG:Debug>>:-D_FORTIFY_SOURCE=2>
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=. -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
  target_link_options(ldesolve_hardening INTERFACE LINKER:-z,relro,-z,now)
endif()

add_library(ldesolve_build_settings INTERFACE)
target_link_libraries(ldesolve_build_settings INTERFACE
  ldesolve_warnings ldesolve_sanitizers ldesolve_hardening)

# For the parts that throw nothing and call nothing that could: built
# without exception tables and type information, they keep the C++ runtime
# library out of the dialogue altogether (see the link options of ldesolve).
add_library(ldesolve_runtime_free INTERFACE)
target_compile_options(ldesolve_runtime_free INTERFACE -fno-exceptions -fno-rtti)

# ldesolve_library(<name> [INTERNAL] [RUNTIME_FREE] SOURCES <file>...
#                  [HEADERS <file>...] [LINKS <target>...] [PRIVATE_LINKS <target>...])
#
# The static library ldesolve_<name>. A public one has the alias
# ldesolve::<name>, is exported under that name and installs its HEADERS
# under include/ldesolve, keeping their folder, so that "solver/solver.h"
# resolves the same way in the tree and installed. An INTERNAL one serves
# the program, the tests and the fuzz targets only: it is built when one of
# them needs it, never for a project that merely uses the libraries.
function(ldesolve_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "INTERNAL;RUNTIME_FREE" ""
    "SOURCES;HEADERS;LINKS;PRIVATE_LINKS")
  set(target ldesolve_${name})
  if(arg_INTERNAL)
    add_library(${target} STATIC EXCLUDE_FROM_ALL ${arg_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR})
  else()
    add_library(${target} STATIC ${arg_SOURCES})
    add_library(ldesolve::${name} ALIAS ${target})
    set_target_properties(${target} PROPERTIES EXPORT_NAME ${name})
    target_sources(${target} PUBLIC FILE_SET HEADERS BASE_DIRS ${PROJECT_SOURCE_DIR}
      FILES ${arg_HEADERS})
  endif()
  target_compile_features(${target} PUBLIC cxx_std_17)
  set_target_properties(${target} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_libraries(${target} PUBLIC ${arg_LINKS})
  target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:ldesolve_build_settings>
    ${arg_PRIVATE_LINKS})
  if(arg_RUNTIME_FREE)
    target_link_libraries(${target} PRIVATE $<BUILD_INTERFACE:ldesolve_runtime_free>)
  endif()
endfunction()

# ldesolve_executable(<name> SOURCES <file>... [LINKS <target>...] [RUNTIME_FREE])
# A program, test or tool of the project, with the project's build settings.
function(ldesolve_executable name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "RUNTIME_FREE" "" "SOURCES;LINKS")
  add_executable(${name} ${arg_SOURCES})
  set_target_properties(${name} PROPERTIES POSITION_INDEPENDENT_CODE ON)
  target_link_libraries(${name} PRIVATE ldesolve_build_settings ${arg_LINKS})
  if(arg_RUNTIME_FREE)
    target_link_libraries(${name} PRIVATE ldesolve_runtime_free)
  endif()
endfunction()
