# The version and the release date of the package come from the latest entry
# of packaging/changelog, as Debian reads them: the first line
# "moxquest (VERSION) ..." and the entry's " -- NAME <ADDRESS>  DATE" line.
# Sets MOX_VERSION (1.02), MOX_RELEASE_DATE (2026-12-15) and MOX_MAN_DATE
# (2026-12); reconfigures when the changelog changes.
set(mox_changelog ${CMAKE_CURRENT_LIST_DIR}/changelog)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${mox_changelog})
file(STRINGS ${mox_changelog} mox_head LIMIT_COUNT 1)
file(STRINGS ${mox_changelog} mox_trailer REGEX "^ -- " LIMIT_COUNT 1)

if(NOT mox_head MATCHES "^moxquest \\(([0-9][0-9A-Za-z.+~]*)\\) ")
  message(FATAL_ERROR "${mox_changelog}: the first line names no version: ${mox_head}")
endif()
set(MOX_VERSION ${CMAKE_MATCH_1})

set(mox_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
if(NOT mox_trailer MATCHES ">  [A-Z][a-z][a-z], ([0-9]?[0-9]) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "${mox_changelog}: the latest entry has no date line: ${mox_trailer}")
endif()
set(mox_day ${CMAKE_MATCH_1})
set(mox_year ${CMAKE_MATCH_3})
list(FIND mox_months ${CMAKE_MATCH_2} mox_month)
if(mox_month LESS 0)
  message(FATAL_ERROR "${mox_changelog}: no month ${CMAKE_MATCH_2} in the date line: ${mox_trailer}")
endif()
math(EXPR mox_month "${mox_month} + 1")
string(REGEX REPLACE "^([0-9])$" "0\\1" mox_month ${mox_month})
string(REGEX REPLACE "^([0-9])$" "0\\1" mox_day ${mox_day})
set(MOX_MAN_DATE ${mox_year}-${mox_month})
set(MOX_RELEASE_DATE ${mox_year}-${mox_month}-${mox_day})
