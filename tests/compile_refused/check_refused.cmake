# Checks that one source under tests/compile_refused is refused for the reason
# it names. The source compiles as it stands; with LDESOLVE_REFUSED defined
# it must fail with one error, and the compiler's messages must match the
# regular expression on its "// expect: " line. The first compilation shows
# that the failure comes from the refused line, not from the harness or the
# header.
#
#   cmake -DCOMPILER=c++ -DSOURCE=file.cpp -DINCLUDE=<source tree> -P check_refused.cmake
file(STRINGS ${SOURCE} expect_lines REGEX "^// expect: ")
list(LENGTH expect_lines count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${SOURCE}: needs exactly one \"// expect: \" line")
endif()
string(REGEX REPLACE "^// expect: " "" expected "${expect_lines}")

# The messages are matched in English.
set(command ${CMAKE_COMMAND} -E env LC_ALL=C ${COMPILER} -std=c++20 -fsyntax-only -Wall -Wextra -Werror -I${INCLUDE} ${SOURCE})
execute_process(COMMAND ${command} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} does not compile without LDESOLVE_REFUSED:\n${out}")
endif()

execute_process(COMMAND ${command} -DLDESOLVE_REFUSED
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(status EQUAL 0)
  message(FATAL_ERROR "${SOURCE} compiles with LDESOLVE_REFUSED")
endif()
if(NOT out MATCHES "${expected}")
  message(FATAL_ERROR "${SOURCE} fails, but not with \"${expected}\":\n${out}")
endif()
# One refused call gives one error; any other error has another cause.
string(REGEX MATCHALL "error:" errors "${out}")
list(LENGTH errors count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "${SOURCE} fails with ${count} errors, not one:\n${out}")
endif()
message(STATUS "refused as expected: ${expected}")
