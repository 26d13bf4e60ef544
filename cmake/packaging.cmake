# The Debian packages, from one `cpack -G DEB` in a configured and built
# tree: ldesolve (the program), libldesolve-dev (the libraries) and
# python3-ldesolve (the Python module).
#
# lintian --display-info --pedantic finds nothing on any package except:
#   no-homepage-field: the project has no web page of its own to name.
set(LDESOLVE_PACKAGE_MAINTAINER
  "ldesolve maintainers <maintainers@users.noreply.c-seed-f1eea3eb.example>"
  CACHE STRING "Maintainer field of the Debian packages")

# Two builds of one source give the same bytes: every time stamp in the
# packages is SOURCE_DATE_EPOCH when it is set, else the last commit's in a
# git checkout, else the date of the latest entry of the Debian changelog,
# which a tarball or a copy without git also carries.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(LDESOLVE_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
  set(LDESOLVE_SOURCE_DATE_EPOCH "")
  find_program(LDESOLVE_GIT git)
  if(LDESOLVE_GIT AND EXISTS ${PROJECT_SOURCE_DIR}/.git)
    execute_process(COMMAND ${LDESOLVE_GIT} log -1 --format=%ct
      WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
      OUTPUT_VARIABLE LDESOLVE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE git_status ERROR_QUIET)
    if(NOT git_status EQUAL 0)
      set(LDESOLVE_SOURCE_DATE_EPOCH "")
    endif()
  endif()
  if(NOT LDESOLVE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/debian/changelog trailer
      REGEX "^ -- .*  " LIMIT_COUNT 1)
    string(REGEX REPLACE "^ -- .*  " "" changelog_date "${trailer}")
    execute_process(COMMAND date -u -d "${changelog_date}" +%s
      OUTPUT_VARIABLE LDESOLVE_SOURCE_DATE_EPOCH OUTPUT_STRIP_TRAILING_WHITESPACE
      RESULT_VARIABLE date_status)
    if(NOT date_status EQUAL 0 OR NOT LDESOLVE_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
      message(FATAL_ERROR "cannot read the date of the latest entry of cmake/debian/changelog "
        "('${changelog_date}'); set SOURCE_DATE_EPOCH")
    endif()
  endif()
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ldesolve)
set(CPACK_PACKAGE_VENDOR "ldesolve")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Empty, so that each package's summary is the first line of its own
# description below.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGE_CONTACT ${LDESOLVE_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/cpack_settings.cmake)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/strip_staged.cmake)
set(CPACK_LDESOLVE_SOURCE_DATE_EPOCH ${LDESOLVE_SOURCE_DATE_EPOCH})

set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL program dev)
if(LDESOLVE_BUILD_PYTHON)
  list(APPEND CPACK_COMPONENTS_ALL python)
endif()
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${LDESOLVE_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

set(CPACK_DEBIAN_PROGRAM_PACKAGE_NAME ldesolve)
set(CPACK_DEBIAN_PROGRAM_PACKAGE_SECTION math)
# The first line of each description is its summary; CPack indents the rest.
set(CPACK_DEBIAN_PROGRAM_DESCRIPTION
"solve linear Diophantine equations in integers
Run without arguments, ldesolve asks for the integer coefficients a, b and
c of a*x + b*y = c, each with a default, and prints the general solution
with nine sample solutions, or reports that c is not a multiple of
gcd(a, b). Given the coefficients as arguments, it solves one equation in
any number of unknowns with integers of any size, or a file of them, as
text or JSON, with the steps of Euclid's algorithm and the solutions
within ranges. All results are exact.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME libldesolve-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# The general solver's header and library are built on GMP's, and its
# systems solver on FLINT's and fplll's.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS "libgmp-dev, libflint-dev, libfplll-dev")
set(CPACK_DEBIAN_DEV_DESCRIPTION
"static libraries and headers of ldesolve
The C++ static libraries behind ldesolve, with their headers, a CMake
package (find_package(ldesolve CONFIG)) and pkg-config files: the exact
32-bit solver of a*x + b*y = c, a general solver for one linear equation
in any number of unknowns with integers of any size (on GMP), a solver of
systems of such equations that gives the whole solution lattice reduced
or a proof that there is no solution (on FLINT and fplll), and a facility
that prompts for typed console values with a default and displays them
with thousands separators and engineering exponents.")

if(LDESOLVE_BUILD_PYTHON)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_NAME python3-ldesolve)
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  # The module is built for one version's ABI, the dependency that
  # dh_python3 would write; dpkg-shlibdeps adds the libraries' own.
  set(python_version ${LDESOLVE_PYTHON_VERSION_MAJOR}.${LDESOLVE_PYTHON_VERSION_MINOR})
  math(EXPR next_minor "${LDESOLVE_PYTHON_VERSION_MINOR} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
    "python3 (>= ${python_version}~), python3 (<< ${LDESOLVE_PYTHON_VERSION_MAJOR}.${next_minor})")
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION
"exact solver of linear Diophantine equations for Python 3
The Python module ldesolve solves linear Diophantine equations exactly,
with Python's own integers of any size (and numpy's and SymPy's): one
equation in any number of unknowns, written out or as coefficients;
systems of them, with a reduced basis of all solutions or a proof that
there is none; linear congruences and their systems for any moduli; the
count and the lazy listing of the non-negative or positive solutions of
an equation, and the Frobenius number. Its answers read like those of the
ldesolve command line and convert to dicts; a type stub comes with it.")
endif()

include(CPack)
