# ldesolve_missing(<what> <Debian package>... [OTHERWISE <hint>]): stops the
# configuration when a dependency is missing, naming the packages that
# bring it, so that a new machine needs one look at the message.
function(ldesolve_missing what)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "OTHERWISE" "")
  list(JOIN arg_UNPARSED_ARGUMENTS " " packages)
  set(otherwise "")
  if(arg_OTHERWISE)
    set(otherwise "\nor ${arg_OTHERWISE}")
  endif()
  message(FATAL_ERROR "${what} was not found. On Debian, install it with\n"
    "  sudo apt-get install ${packages}${otherwise}\n"
    "(bash tools/packages.sh build python test installs all that building and "
    "testing ldesolve needs)")
endfunction()

# The compiler and the build tool, looked for as project() will look.
macro(ldesolve_require_toolchain)
  if(NOT CMAKE_CXX_COMPILER AND NOT DEFINED ENV{CXX})
    find_program(ldesolve_cxx NAMES c++ g++ clang++)
    if(NOT ldesolve_cxx)
      ldesolve_missing("A C++ compiler" g++)
    endif()
  endif()
  if(CMAKE_GENERATOR STREQUAL "Ninja" AND NOT CMAKE_MAKE_PROGRAM)
    find_program(ldesolve_ninja NAMES ninja-build ninja)
    if(NOT ldesolve_ninja)
      ldesolve_missing("Ninja" ninja-build)
    endif()
  endif()
endmacro()
