# After cpack: the modes of the package's three members in its ar archive,
# which cpack takes from its temporary files and so from the packer's umask,
# set to 0644 as dpkg-deb writes them. Each header is 60 bytes of text: the
# name (16), the date (12), owner and group (6 each), the mode in octal (8),
# the size (10) and a two-byte end; a member's data is padded to an even size.
find_program(dd dd REQUIRED)
foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  file(SIZE ${deb} total)
  file(READ ${deb} magic LIMIT 8)
  if(NOT magic STREQUAL "!<arch>\n")
    message(FATAL_ERROR "${deb}: not an ar archive")
  endif()
  set(at 8)
  while(at LESS total)
    file(READ ${deb} header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 size)
    string(STRIP "${size}" size)
    if(NOT size MATCHES "^[0-9]+$")
      message(FATAL_ERROR "${deb}: no member's size at byte ${at}")
    endif()
    math(EXPR mode_at "${at} + 40")
    execute_process(COMMAND ${CMAKE_COMMAND} -E echo_append "100644  "
                    COMMAND ${dd} of=${deb} bs=1 seek=${mode_at} conv=notrunc status=none
                    COMMAND_ERROR_IS_FATAL ANY)
    math(EXPR at "${at} + 60 + ${size} + ${size} % 2")
  endwhile()
endforeach()
