# The Debian package: `cpack -G DEB` in a configured and built tree.
set(LDESOLVE_PACKAGE_MAINTAINER
  "ldesolve maintainers <maintainers@users.noreply.c-seed-f1eea3eb.example>"
  CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ldesolve)
set(CPACK_PACKAGE_VENDOR "ldesolve")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "solve linear Diophantine equations in integers")
set(CPACK_PACKAGE_CONTACT ${LDESOLVE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES bin/ldesolve)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${LDESOLVE_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION math)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# CPack puts the summary first and indents these lines itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
"ldesolve asks for the integer coefficients a, b and c of a*x + b*y = c,
each with a default, and prints the general solution with nine sample
solutions, or reports that c is not a multiple of gcd(a, b). All results
are exact for any 32-bit coefficients.

The package also holds the C++ static libraries behind the program, with
their headers and a CMake package (find_package(ldesolve CONFIG)): the
integer solver, and a facility that prompts for typed console values with
a default and displays them with thousands separators and engineering
exponents.")

include(CPack)
