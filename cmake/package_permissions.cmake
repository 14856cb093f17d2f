# CPack step between staging and packing: gives every folder of the staging tree mode 0755, as
# Debian expects. The install sets the files' modes itself (0755 for the programs, 0644 for the
# rest), but creates folders with the builder's umask: under a umask such as 027 or 077 the
# package would put folders below /usr that other users cannot enter.
file(GLOB_RECURSE staged_folders LIST_DIRECTORIES true "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*")
foreach(folder IN LISTS staged_folders)
  if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
    file(CHMOD "${folder}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
      GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
  endif()
endforeach()
