# Run by cpack on the staged files before they are archived: strips the
# program, the Python module and the static libraries as Debian's own
# packaging does (symbols, debug information and the .comment and .note
# sections that only name the compiler), with deterministic archive headers.
file(GLOB_RECURSE staged LIST_DIRECTORIES false "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(file ${staged})
  if(IS_SYMLINK ${file})
    continue()  # a second name of a file stripped under its own
  elseif(file MATCHES "/(bin|libexec/ldesolve)/[^/]+$")
    execute_process(COMMAND strip --remove-section=.comment --remove-section=.note ${file}
      COMMAND_ERROR_IS_FATAL ANY)
  elseif(file MATCHES "/ldesolve/[^/]+\\.so$")
    execute_process(COMMAND strip --strip-unneeded --remove-section=.comment
      --remove-section=.note ${file} COMMAND_ERROR_IS_FATAL ANY)
  elseif(file MATCHES "\\.a$")
    execute_process(COMMAND strip --strip-debug --remove-section=.comment
      --remove-section=.note --enable-deterministic-archives ${file}
      COMMAND_ERROR_IS_FATAL ANY)
  endif()
endforeach()
