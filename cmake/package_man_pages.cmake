# CPack step between staging and packing: compresses the staged man pages, as Debian wants
# them (man reads page.1.gz as readily as page.1). gzip -n leaves out the name and time stamp,
# so a page always compresses to the same bytes. A plain `cmake --install` keeps them as they
# are.
find_program(gzip_program gzip REQUIRED)
file(GLOB_RECURSE staged_files "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
list(FILTER staged_files INCLUDE REGEX "/share/man/man[1-9]/[^/]+\\.[1-9]$")
foreach(page IN LISTS staged_files)
  execute_process(COMMAND "${gzip_program}" -9nf "${page}" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
