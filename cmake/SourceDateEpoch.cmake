# rudeness_latest_release(FILE PATTERN OUT): the first line of the release
# record FILE (relative to the sources) that matches PATTERN, whose first
# group is the version: it must be the project's. The groups go to OUT_1,
# OUT_2 and so on.
function(rudeness_latest_release file pattern out)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${file})
  file(STRINGS ${PROJECT_SOURCE_DIR}/${file} releases REGEX "${pattern}")
  if(NOT releases)
    message(FATAL_ERROR "${file}: no line like '${pattern}'")
  endif()
  list(GET releases 0 latest)
  string(REGEX MATCH "${pattern}" latest "${latest}")
  if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${file}: the latest release is ${CMAKE_MATCH_1}, the project is ${PROJECT_VERSION}")
  endif()
  foreach(i RANGE 1 ${CMAKE_MATCH_COUNT})
    set(${out}_${i} "${CMAKE_MATCH_${i}}" PARENT_SCOPE)
  endforeach()
endfunction()

# Debian's record of the release, and its version with the revision.
rudeness_latest_release(debian/changelog "^rudeness-test \\(([^)-]+)(-[^)]*)?\\)" debian)
set(RUDENESS_DEBIAN_VERSION "${debian_1}${debian_2}")

# The date that reproducible outputs carry: SOURCE_DATE_EPOCH from the
# environment when given, else the date of the latest entry of
# debian/changelog, as Debian's own build takes it. The tree carries that
# record whether it is a git checkout or a release tarball, so both build the
# same bytes; the clock is never read. The entry's upstream version must be
# the project's (above): a release prepared in one place and not the other
# stops here.
set(RUDENESS_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
if(RUDENESS_SOURCE_DATE_EPOCH STREQUAL "")
  file(STRINGS ${PROJECT_SOURCE_DIR}/debian/changelog trailers REGEX "^ -- ")
  list(GET trailers 0 trailer)
  # RFC 5322, as dpkg writes it: "Tue, 22 Dec 2026 12:00:00 +0000".
  if(NOT trailer MATCHES ", ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([+-])([0-9][0-9])([0-9][0-9])$")
    message(FATAL_ERROR "debian/changelog: no date in '${trailer}'")
  endif()
  # The fields, each without the leading zero that would read as octal;
  # taken first, as every string() resets the matches.
  set(i 0)
  foreach(field day month_name year hour minute second sign offset_hours offset_minutes)
    math(EXPR i "${i} + 1")
    set(${field} "${CMAKE_MATCH_${i}}")
  endforeach()
  foreach(field day hour minute second offset_hours offset_minutes)
    string(REGEX REPLACE "^0([0-9])$" "\\1" ${field} "${${field}}")
  endforeach()
  set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND months ${month_name} month)
  if(month LESS 0)
    message(FATAL_ERROR "debian/changelog: no month '${month_name}' in '${trailer}'")
  endif()
  # Days since 1970-01-01 in the Gregorian calendar, the year counted from
  # March so that the leap day comes last.
  math(EXPR month "${month} + 1")
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR month "${month} + 9")
  else()
    math(EXPR month "${month} - 3")
  endif()
  math(EXPR days "${year} * 365 + ${year} / 4 - ${year} / 100 + ${year} / 400 + (153 * ${month} + 2) / 5 + ${day} - 1 - 719468")
  math(EXPR offset "${offset_hours} * 3600 + ${offset_minutes} * 60")
  math(EXPR RUDENESS_SOURCE_DATE_EPOCH "${days} * 86400 + ${hour} * 3600 + ${minute} * 60 + ${second} ${sign} -${offset}")
endif()
