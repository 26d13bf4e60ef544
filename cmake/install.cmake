# Install rules, in three components that become the three Debian packages:
# `program` (the program and its manual page), `dev` (the headers, the
# static libraries, the CMake package and the pkg-config files) and
# `python` (the Python module).
include(CMakePackageConfigHelpers)
set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ldesolve)
set(ldesolve_doc_dir ${CMAKE_INSTALL_DATADIR}/doc)

# The Debian changelog and copyright of each package, in its doc folder:
# the project's, or the package's own when debian/ holds
# <package>.changelog or <package>.copyright. Debian ships changelogs
# compressed; -n keeps the archive reproducible.
function(ldesolve_compressed_changelog source output)
  add_custom_command(OUTPUT ${output}
    COMMAND gzip -9 -n -c ${source} > ${output}
    DEPENDS ${source} VERBATIM)
endfunction()
set(changelog ${PROJECT_BINARY_DIR}/changelog.gz)
ldesolve_compressed_changelog(${CMAKE_CURRENT_LIST_DIR}/debian/changelog ${changelog})
add_custom_target(ldesolve_changelog ALL DEPENDS ${changelog})
function(ldesolve_package_docs package component)
  set(debian ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/debian)
  set(copyright ${debian}/copyright)
  set(package_changelog ${changelog})
  if(EXISTS ${debian}/${package}.copyright)
    set(copyright ${debian}/${package}.copyright)
  endif()
  if(EXISTS ${debian}/${package}.changelog)
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${package})
    set(package_changelog ${PROJECT_BINARY_DIR}/${package}/changelog.gz)
    ldesolve_compressed_changelog(${debian}/${package}.changelog ${package_changelog})
    add_custom_target(ldesolve_changelog_${package} ALL DEPENDS ${package_changelog})
  endif()
  install(FILES ${copyright} DESTINATION ${ldesolve_doc_dir}/${package}
    RENAME copyright COMPONENT ${component})
  install(FILES ${package_changelog} DESTINATION ${ldesolve_doc_dir}/${package}
    COMPONENT ${component})
endfunction()

# ldesolve_install_library(<name> <pkg-config description>
#                          [REQUIRES <pkg-config module>...] [LIBS <-l flag>...])
# Installs ldesolve_<name> with its headers and writes ldesolve-<name>.pc,
# which requires the modules and links the libraries without a .pc file.
function(ldesolve_install_library name description)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "REQUIRES;LIBS")
  install(TARGETS ldesolve_${name} EXPORT ldesolveTargets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ldesolve COMPONENT dev)
  list(JOIN arg_REQUIRES " " requires)
  set(libs "-lldesolve_${name}")
  foreach(lib IN LISTS arg_LIBS)
    string(APPEND libs " ${lib}")
  endforeach()
  ldesolve_pkg_config(${name} "${description}" "${libs}" "${requires}")
endfunction()

# ldesolve_pkg_config(<name> <description> <libs> <requires>)
function(ldesolve_pkg_config name description libs requires)
  set(pc_library ${name})
  set(pc_description ${description})
  set(pc_libs ${libs})
  set(pc_requires "${requires}")
  file(RELATIVE_PATH pc_prefix_from_pc_dir /prefix/${CMAKE_INSTALL_LIBDIR}/pkgconfig /prefix)
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/ldesolve.pc.in
    ${PROJECT_BINARY_DIR}/ldesolve-${name}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/ldesolve-${name}.pc
    DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT dev)
endfunction()

ldesolve_install_library(valueio
  "Typed console values: prompt with a default, display with thousands separators")
ldesolve_install_library(solver "Exact solver of a*x + b*y = c for 32-bit integers")
# Its systems solver's lattice backend, in an archive of its own
# (linear/CMakeLists.txt), is built on fplll and on FLINT, which has no
# pkg-config file in Debian; without LDESOLVE_LATTICE, on neither.
install(TARGETS ldesolve_linear_backend EXPORT ldesolveTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
  FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ldesolve COMPONENT dev)
if(LDESOLVE_LATTICE)
  ldesolve_install_library(linear
    "Solvers of linear Diophantine equations and systems in any number of unknowns, any size"
    REQUIRES gmpxx gmp fplll LIBS -lldesolve_linear_backend -lflint)
else()
  ldesolve_install_library(linear
    "Solvers of linear Diophantine equations and systems in any number of unknowns, any size"
    REQUIRES gmpxx gmp LIBS -lldesolve_linear_backend)
endif()
# The linear library's former name: its CMake target, its pkg-config name
# and its archive, which is the same archive under that name.
install(TARGETS ldesolve_general EXPORT ldesolveTargets)
ldesolve_pkg_config(general
  "Solver of linear Diophantine equations in any number of unknowns, any size (ldesolve-linear)"
  "" "ldesolve-linear")
install(CODE "
  file(CREATE_LINK libldesolve_linear.a
    \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_LIBDIR}/libldesolve_general.a SYMBOLIC)
  " COMPONENT dev)

install(EXPORT ldesolveTargets NAMESPACE ldesolve:: DESTINATION ${config_dir} COMPONENT dev)
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ldesolveConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ldesolveConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ldesolveConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ldesolveConfig.cmake
  ${PROJECT_BINARY_DIR}/ldesolveConfigVersion.cmake ${CMAKE_CURRENT_LIST_DIR}/system_libraries.cmake
  DESTINATION ${config_dir} COMPONENT dev)
ldesolve_package_docs(libldesolve-dev dev)

if(LDESOLVE_BUILD_PROGRAM)
  install(TARGETS ldesolve RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT program)
  # Where ldesolve looks for it first: ../libexec/ldesolve from its own folder.
  install(TARGETS ldesolve-cli RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/ldesolve
    COMPONENT program)
  # Beside it, the helper process that it starts for its first system.
  if(LDESOLVE_LATTICE)
    install(TARGETS ldesolve-lattice RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/ldesolve
      COMPONENT program)
  endif()
  # Debian ships manual pages compressed; -n keeps the archive reproducible.
  set(man_source ${PROJECT_SOURCE_DIR}/cli/ldesolve.1)
  set(man_page ${PROJECT_BINARY_DIR}/ldesolve.1.gz)
  add_custom_command(OUTPUT ${man_page}
    COMMAND gzip -9 -n -c ${man_source} > ${man_page}
    DEPENDS ${man_source} VERBATIM)
  add_custom_target(ldesolve_man_page ALL DEPENDS ${man_page})
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT program)
  install(FILES ${PROJECT_SOURCE_DIR}/cli/ldesolve.bash
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME ldesolve
    COMPONENT program)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/ldesolve.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ldesolve COMPONENT program)
  ldesolve_package_docs(ldesolve program)
endif()

if(LDESOLVE_BUILD_PYTHON)
  # Debian's own folder for modules of every Python 3 version; another
  # system may name its site-packages here.
  set(LDESOLVE_PYTHON_INSTALL_DIR lib/python3/dist-packages CACHE STRING
    "Folder, under the prefix, that the Python package ldesolve is installed in")
  set(python_package_dir ${LDESOLVE_PYTHON_INSTALL_DIR}/ldesolve)
  # A module is loaded, not run: no execute bits, as Debian ships them.
  install(TARGETS ldesolve_python LIBRARY DESTINATION ${python_package_dir}
    PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ COMPONENT python)
  install(FILES ${PROJECT_SOURCE_DIR}/python/ldesolve.pyi DESTINATION ${python_package_dir}
    RENAME __init__.pyi COMPONENT python)
  install(FILES ${PROJECT_SOURCE_DIR}/python/py.typed DESTINATION ${python_package_dir}
    COMPONENT python)
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/python3-ldesolve.lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME python3-ldesolve
    COMPONENT python)
  ldesolve_package_docs(python3-ldesolve python)
endif()
