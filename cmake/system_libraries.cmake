# FLINT and fplll, on which the systems solver is built, as the imported
# targets ldesolve::flint and PkgConfig::FPLLL when they are found: fplll
# through its pkg-config file, FLINT (which has none in Debian) through its
# header and library. Included by the build and by the installed package
# config, which each say what is missing in their own way.
find_package(PkgConfig REQUIRED)
pkg_check_modules(FPLLL QUIET IMPORTED_TARGET GLOBAL fplll)
if(NOT TARGET ldesolve::flint)
  find_path(LDESOLVE_FLINT_INCLUDE_DIR flint/fmpz_mat.h)
  find_library(LDESOLVE_FLINT_LIBRARY flint)
  if(LDESOLVE_FLINT_INCLUDE_DIR AND LDESOLVE_FLINT_LIBRARY)
    add_library(ldesolve::flint UNKNOWN IMPORTED GLOBAL)
    set_target_properties(ldesolve::flint PROPERTIES
      IMPORTED_LOCATION ${LDESOLVE_FLINT_LIBRARY}
      INTERFACE_INCLUDE_DIRECTORIES ${LDESOLVE_FLINT_INCLUDE_DIR})
  endif()
endif()
