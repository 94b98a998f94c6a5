# After cpack: the control data's Installed-Size counted as dpkg-gencontrol
# counts it, so that this package and the one dpkg-buildpackage makes say
# the same. cpack adds up the folders' own sizes on the packing machine's
# file system (4096 bytes each on ext4); dpkg counts each file in whole KiB
# and each folder, link or other entry as 1 KiB, the package's root and
# its DEBIAN folder included. The control member is packed again as cpack
# packs it (its files root's, 0644 or 0755, dated as the package) and takes
# the old one's place in the ar archive.
find_program(tar tar REQUIRED)
find_program(gzip gzip REQUIRED)
find_program(head head REQUIRED)
find_program(tail tail REQUIRED)
find_program(cat cat REQUIRED)
# cpack's staging folder: the package's tree (its folders), the control
# files beside it (control, md5sums, any others) and the packed members.
set(staged ${CPACK_TEMPORARY_DIRECTORY})
set(members control.tar.gz data.tar.gz debian-binary)

set(kib 2)
set(control_files)
file(GLOB top LIST_DIRECTORIES true RELATIVE ${staged} ${staged}/*)
foreach(entry IN LISTS top)
  if(IS_DIRECTORY ${staged}/${entry} AND NOT IS_SYMLINK ${staged}/${entry})
    file(GLOB_RECURSE below LIST_DIRECTORIES true ${staged}/${entry}/*)
    foreach(path IN ITEMS ${staged}/${entry} ${below})
      if(IS_SYMLINK ${path} OR IS_DIRECTORY ${path})
        math(EXPR kib "${kib} + 1")
      else()
        file(SIZE ${path} size)
        math(EXPR kib "${kib} + (${size} + 1023) / 1024")
      endif()
    endforeach()
  else()
    list(FIND members ${entry} member)
    if(member EQUAL -1)
      list(APPEND control_files ./${entry})
    endif()
  endif()
endforeach()
list(SORT control_files)

file(READ ${staged}/control control)
string(REGEX REPLACE "\nInstalled-Size: [0-9]+\n" "\nInstalled-Size: ${kib}\n" fixed "${control}")
if(fixed STREQUAL control AND NOT control MATCHES "\nInstalled-Size: ${kib}\n")
  message(FATAL_ERROR "${staged}/control: no Installed-Size")
endif()
file(WRITE ${staged}/control "${fixed}")

if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(date $ENV{SOURCE_DATE_EPOCH})
else()
  string(TIMESTAMP date "%s" UTC)
endif()
set(work ${CPACK_TOPLEVEL_DIRECTORY}/installed-size)
file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
execute_process(COMMAND ${tar} --format=gnu --owner=root:0 --group=root:0 --mode=u=rwX,go=rX --mtime=@${date}
                               -cf - ${control_files}
                COMMAND ${gzip} -9n
                WORKING_DIRECTORY ${staged}
                OUTPUT_FILE ${work}/control.tar.gz
                COMMAND_ERROR_IS_FATAL ANY)
file(SIZE ${work}/control.tar.gz control_size)

foreach(deb IN LISTS CPACK_PACKAGE_FILES)
  # The members' 60-byte headers, as packaging/deb/ArModes.cmake reads them.
  file(SIZE ${deb} total)
  set(at 8)
  unset(control_at)
  while(at LESS total)
    file(READ ${deb} header OFFSET ${at} LIMIT 60)
    string(SUBSTRING "${header}" 48 10 size)
    string(STRIP "${size}" size)
    math(EXPR next "${at} + 60 + ${size} + ${size} % 2")
    if(header MATCHES "^control\\.tar\\.gz")
      set(control_at ${at})
      set(control_header "${header}")
      set(after ${next})
    endif()
    set(at ${next})
  endwhile()
  if(NOT DEFINED control_at)
    message(FATAL_ERROR "${deb}: no control.tar.gz member")
  endif()
  # The same name, date, owner, group and mode; the new size.
  string(SUBSTRING "${control_header}" 0 48 front)
  string(LENGTH "${control_size}" digits)
  math(EXPR spaces "10 - ${digits}")
  string(REPEAT " " ${spaces} padding)
  set(header "${front}${control_size}${padding}`\n")
  file(WRITE ${work}/header "${header}")
  # A member's data is padded to an even size.
  set(pad)
  math(EXPR odd "${control_size} % 2")
  if(odd)
    file(WRITE ${work}/pad "\n")
    set(pad ${work}/pad)
  endif()
  math(EXPR after_1 "${after} + 1")
  execute_process(COMMAND ${head} -c ${control_at} ${deb} OUTPUT_FILE ${work}/before COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${tail} -c +${after_1} ${deb} OUTPUT_FILE ${work}/after COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${cat} ${work}/before ${work}/header ${work}/control.tar.gz ${pad} ${work}/after
                  OUTPUT_FILE ${deb} COMMAND_ERROR_IS_FATAL ANY)
endforeach()
file(REMOVE_RECURSE ${work})
