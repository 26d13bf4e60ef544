# Install rules: the public libraries and their headers, the CMake package,
# and the program with its manual page.
include(CMakePackageConfigHelpers)
set(config_dir ${CMAKE_INSTALL_LIBDIR}/cmake/ldesolve)
install(TARGETS valueio solver EXPORT ldesolveTargets
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(FILES ${PROJECT_SOURCE_DIR}/valueio/valueio.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ldesolve/valueio)
install(FILES ${PROJECT_SOURCE_DIR}/solver/solver.h
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/ldesolve/solver)
install(EXPORT ldesolveTargets NAMESPACE ldesolve:: DESTINATION ${config_dir})
configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ldesolveConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ldesolveConfig.cmake INSTALL_DESTINATION ${config_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ldesolveConfigVersion.cmake
  COMPATIBILITY SameMajorVersion)
install(FILES ${PROJECT_BINARY_DIR}/ldesolveConfig.cmake
  ${PROJECT_BINARY_DIR}/ldesolveConfigVersion.cmake DESTINATION ${config_dir})

if(TARGET ldesolve)
  install(TARGETS ldesolve RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  # Debian ships manual pages compressed; -n keeps the archive reproducible.
  set(man_source ${PROJECT_SOURCE_DIR}/solver/ldesolve.1)
  set(man_page ${PROJECT_BINARY_DIR}/ldesolve.1.gz)
  add_custom_command(OUTPUT ${man_page}
    COMMAND gzip -9 -n -c ${man_source} > ${man_page}
    DEPENDS ${man_source} VERBATIM)
  add_custom_target(ldesolve_man_page ALL DEPENDS ${man_page})
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
