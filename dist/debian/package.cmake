# The Debian package: `cpack` in the build folder (scripts/package) turns what `cmake --install`
# puts under /usr into reelvault_<version>_<arch>.deb. Its version, summary, home page and
# maintainer are the project's own (top-level CMakeLists.txt); its dependencies are the shared
# libraries the program links (found by dpkg-shlibdeps) and the pieces it loads or starts itself.
include(GNUInstallDirs)

set(REELVAULT_PACKAGE_NAME reelvault)
set(REELVAULT_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${REELVAULT_PACKAGE_NAME})
set(_out ${CMAKE_BINARY_DIR}/dist/debian)

# The release day in the changelog's form, "Tue, 15 Dec 2026 00:00:00 +0000".
string(REGEX MATCH "^([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])$" _date
       "${REELVAULT_RELEASE_DATE}")
if(NOT _date)
    message(FATAL_ERROR "REELVAULT_RELEASE_DATE must be YYYY-MM-DD, not '${REELVAULT_RELEASE_DATE}'")
endif()
# Every regular expression command resets CMAKE_MATCH_<n>: the parts are copied first.
set(_year ${CMAKE_MATCH_1})
set(_month_text ${CMAKE_MATCH_2})
set(_day_text ${CMAKE_MATCH_3})
string(REGEX REPLACE "^0" "" _month "${_month_text}")
string(REGEX REPLACE "^0" "" _day "${_day_text}")
set(_offsets 0 3 2 5 0 3 5 1 4 6 2 4)
math(EXPR _index "${_month} - 1")
list(GET _offsets ${_index} _offset)
set(_y ${_year})
if(_month LESS 3)
    math(EXPR _y "${_y} - 1")
endif()
math(EXPR _weekday "(${_y} + ${_y} / 4 - ${_y} / 100 + ${_y} / 400 + ${_offset} + ${_day}) % 7")
set(_weekdays Sun Mon Tue Wed Thu Fri Sat)
set(_months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(GET _weekdays ${_weekday} _weekday_name)
list(GET _months ${_index} _month_name)
set(REELVAULT_RELEASE_YEAR ${_year})
set(REELVAULT_RELEASE_DATE_RFC2822
    "${_weekday_name}, ${_day_text} ${_month_name} ${_year} 00:00:00 +0000")

# The copyright file, the changelog and the manual page, with the version and dates filled in;
# Debian wants the last two compressed with gzip -9n (no name or time stamp inside).
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${_out}/copyright @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${_out}/changelog @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/reelvault.1.in ${_out}/reelvault.1 @ONLY)
find_program(REELVAULT_GZIP gzip REQUIRED)
foreach(_file changelog reelvault.1)
    execute_process(COMMAND ${REELVAULT_GZIP} -9nkf ${_out}/${_file} RESULT_VARIABLE _gzipped)
    if(NOT _gzipped EQUAL 0)
        message(FATAL_ERROR "gzip of ${_out}/${_file} failed")
    endif()
endforeach()
install(FILES ${_out}/copyright ${_out}/changelog.gz DESTINATION ${REELVAULT_DOC_DIR})
install(FILES ${_out}/reelvault.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${REELVAULT_PACKAGE_NAME})
set(CPACK_PACKAGE_VENDOR "Reelvault developers")
set(CPACK_PACKAGE_CONTACT "${REELVAULT_MAINTAINER}")
# The synopsis is the project's DESCRIPTION; this is the text under it.
# Debian shows it as it stands, so its lines stay under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Reelvault downloads online videos and their audio and keeps them in a
local media library. Paste a link to a video or a playlist, choose a video
file (mp4, webm, mkv, avi or flv at a chosen height) or an audio file (mp3,
m4a or wav at a chosen bit rate) and an optional cut, and Reelvault runs
yt-dlp and ffmpeg for you, three downloads at a time.

The library keeps every item in folders and collections and plays them in
the built-in video and music players. Reelvault watches the clipboard for
video links, lives in the tray and speaks 19 languages in a light or a
dark theme.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION video)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the libraries do not tell: the two tools the downloads run, libmpv for the players (which
# open it only when they first play), Qt's SQLite driver for the library store, and xdg-open
# for opening files and pages in their default application.
# gpgv checks the signature of the yt-dlp releases the program installs for itself.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "yt-dlp, ffmpeg, libmpv2, libqt6sql6-sqlite, xdg-utils, gpgv")
# Without it, a Wayland session shows the window through XWayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
