# SPDX-FileCopyrightText: 2026 The Valtoria team
# SPDX-License-Identifier: GPL-3.0-or-later

# What `cmake --install` puts in place and how `cpack -G DEB` packs it. Included from the
# top-level CMakeLists.txt after the program and its icon.

# The newest changelog entry is this release: it must carry project()'s version, and its date
# is the release date of the metainfo and the manual page.
file(STRINGS packaging/changelog changelog_lines)
list(GET changelog_lines 0 newest)
if(NOT newest MATCHES "^valtoria \\(([^)]+)\\) ")
  message(FATAL_ERROR "packaging/changelog: the first line names no version: ${newest}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "packaging/changelog starts at ${CMAKE_MATCH_1}, project() says "
                      "${PROJECT_VERSION}: add an entry for the new version")
endif()
foreach(line IN LISTS changelog_lines)
  if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
    set(day ${CMAKE_MATCH_1})
    set(year ${CMAKE_MATCH_3})
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    list(FIND months ${CMAKE_MATCH_2} month)
    math(EXPR month "${month} + 1")
    foreach(part day month)
      string(LENGTH "${${part}}" digits)
      if(digits EQUAL 1)
        set(${part} 0${${part}})
      endif()
    endforeach()
    set(VALTORIA_RELEASE_DATE ${year}-${month}-${day})
    break()
  endif()
endforeach()
if(NOT VALTORIA_RELEASE_DATE)
  message(FATAL_ERROR "packaging/changelog: the newest entry has no dated trailer line")
endif()

set(metainfo ${CMAKE_CURRENT_BINARY_DIR}/org.example.valtoria.metainfo.xml)
configure_file(desktop/resources/org.example.valtoria.metainfo.xml.in ${metainfo} @ONLY)

# The manual page and the changelog, compressed as Debian wants them (-n: no name or time).
set(doc_build ${CMAKE_CURRENT_BINARY_DIR}/packaging)
configure_file(packaging/valtoria.1.in ${doc_build}/valtoria.1 @ONLY)
configure_file(packaging/changelog ${doc_build}/changelog COPYONLY)
configure_file(packaging/copyright.in ${doc_build}/copyright @ONLY)
foreach(doc valtoria.1 changelog)
  add_custom_command(OUTPUT ${doc_build}/${doc}.gz
    COMMAND gzip -9nkf ${doc_build}/${doc}
    DEPENDS ${doc_build}/${doc})
  list(APPEND compressed_docs ${doc_build}/${doc}.gz)
endforeach()
add_custom_target(valtoria_docs ALL DEPENDS ${compressed_docs})

include(GNUInstallDirs)
install(TARGETS valtoria RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS valtoria_chart LIBRARY DESTINATION ${VALTORIA_CHART_DIR})
# strip keeps the compiler's version notes in .comment; Debian's packages drop them.
foreach(binary ${CMAKE_INSTALL_BINDIR}/valtoria
        ${VALTORIA_CHART_DIR}/valtoria_chart${CMAKE_SHARED_MODULE_SUFFIX})
  install(CODE "execute_process(COMMAND ${CMAKE_OBJCOPY} --remove-section=.comment
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${binary}\")")
endforeach()
install(FILES desktop/resources/valtoria.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(DIRECTORY ${icon_dir}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${metainfo} DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${doc_build}/valtoria.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${doc_build}/copyright ${doc_build}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/valtoria)

set(CPACK_PACKAGE_NAME valtoria)
set(CPACK_PACKAGE_VENDOR "${VALTORIA_MAKER_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "drill in naming compounds and balancing reactions")
# Debian shows these lines as they stand, below the summary: each under 80 characters.
set(CPACK_PACKAGE_DESCRIPTION "A drill program for general-chemistry students.
After choosing a course book, a student practises naming compounds, from
name to formula and from formula to name, with a part-by-part diagnosis of
a wrong answer and an explanation of the rules, or double-replacement
reactions: products, balancing and compound weights.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Debian's modes whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE
    GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VALTORIA_MAKER_NAME} <${VALTORIA_SUPPORT_EMAIL}>")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VALTORIA_WEB_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
# The libraries from the binary; the platform plugins and the dialog face Qt loads at run time.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The SQLite driver of Qt SQL is a plugin too.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, libqt6sql6-sqlite, fonts-dejavu-core")
include(CPack)
