# Install step: compresses, where it lies, every man page that this install run has put in
# place so far, and lets the install manifest name the compressed file instead.
# gzip -n leaves out the name and time stamp, so a page always compresses to the same bytes.
# Expects ORRELIS_GZIP, the gzip program. The manifest holds paths without DESTDIR.
set(orrelis_installed_files "")
foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
  if(installed MATCHES "/share/man/man[1-9]/[^/]+\\.[1-9]$")
    message(STATUS "Compressing: $ENV{DESTDIR}${installed}")
    execute_process(COMMAND "${ORRELIS_GZIP}" -9nf "$ENV{DESTDIR}${installed}"
      RESULT_VARIABLE status)
    if(NOT status EQUAL 0)
      message(FATAL_ERROR "gzip could not compress $ENV{DESTDIR}${installed}")
    endif()
    set(installed "${installed}.gz")
  endif()
  list(APPEND orrelis_installed_files "${installed}")
endforeach()
set(CMAKE_INSTALL_MANIFEST_FILES "${orrelis_installed_files}")
