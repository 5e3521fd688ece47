# Installing the game (cmake --install build [--prefix P]) and its Debian package (cpack -G DEB),
# laid out as desktop games are: the program in games/, its pack in share/games/orvenna/, the
# desktop entry, icons, AppStream metainfo, replay file type and manual page under share/.
# The game finds its pack relative to its own folder, so an installed tree can be moved.

set(ORVENNA_APP_ID io.github.orvenna.Orvenna)
set(ORVENNA_MAINTAINER "Orvenna developers <dev@orvenna.invalid>" CACHE STRING
    "Maintainer named in the Debian package")
set(ORVENNA_RELEASE_DATE 2026-12-15)
execute_process(COMMAND date -u -R -d ${ORVENNA_RELEASE_DATE}
                OUTPUT_VARIABLE ORVENNA_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE)

set(PACKAGING_SOURCE ${CMAKE_SOURCE_DIR}/packaging)
set(PACKAGING_BUILD ${CMAKE_BINARY_DIR}/packaging)

# The manual page, written from the option table --help prints.
add_executable(orvenna_manpage tools/manpage/main.cpp)
target_link_libraries(orvenna_manpage PRIVATE orvenna_shell)
add_custom_command(
  OUTPUT ${PACKAGING_BUILD}/orvenna.6.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PACKAGING_BUILD}
  COMMAND orvenna_manpage > ${PACKAGING_BUILD}/orvenna.6
  COMMAND gzip -9nf ${PACKAGING_BUILD}/orvenna.6
  DEPENDS orvenna_manpage
  COMMENT "Writing the manual page")

# The desktop icons, painted by the asset generator.
add_custom_command(
  OUTPUT ${PACKAGING_BUILD}/icons/.complete
  COMMAND orvenna_assetgen --desktop-icons ${PACKAGING_BUILD}/icons ${ORVENNA_APP_ID}
  COMMAND ${CMAKE_COMMAND} -E touch ${PACKAGING_BUILD}/icons/.complete
  DEPENDS orvenna_assetgen
  COMMENT "Painting the desktop icons")

configure_file(${PACKAGING_SOURCE}/${ORVENNA_APP_ID}.metainfo.xml.in
               ${PACKAGING_BUILD}/${ORVENNA_APP_ID}.metainfo.xml @ONLY)
configure_file(${PACKAGING_SOURCE}/changelog.in ${PACKAGING_BUILD}/changelog @ONLY)
add_custom_command(
  OUTPUT ${PACKAGING_BUILD}/changelog.gz
  COMMAND gzip -9nkf ${PACKAGING_BUILD}/changelog
  DEPENDS ${PACKAGING_BUILD}/changelog)
add_custom_target(desktop_files ALL
  DEPENDS ${PACKAGING_BUILD}/orvenna.6.gz ${PACKAGING_BUILD}/icons/.complete
          ${PACKAGING_BUILD}/changelog.gz)

install(TARGETS orvenna RUNTIME DESTINATION games)
install(DIRECTORY ${ORVENNA_DATA_DIR}/ DESTINATION share/games/orvenna
        PATTERN .complete EXCLUDE)
# The desktop entry names the program by its installed path, which is known only when installing
# (cmake --install --prefix P).
install(CODE "
  set(ORVENNA_EXECUTABLE \"\${CMAKE_INSTALL_PREFIX}/games/orvenna\")
  set(ORVENNA_APP_ID ${ORVENNA_APP_ID})
  configure_file(${PACKAGING_SOURCE}/${ORVENNA_APP_ID}.desktop.in
                 ${PACKAGING_BUILD}/${ORVENNA_APP_ID}.desktop @ONLY)
  file(INSTALL ${PACKAGING_BUILD}/${ORVENNA_APP_ID}.desktop
       DESTINATION \"\${CMAKE_INSTALL_PREFIX}/share/applications\")
")
install(FILES ${PACKAGING_BUILD}/${ORVENNA_APP_ID}.metainfo.xml DESTINATION share/metainfo)
install(FILES ${PACKAGING_SOURCE}/${ORVENNA_APP_ID}.xml DESTINATION share/mime/packages)
install(DIRECTORY ${PACKAGING_BUILD}/icons/hicolor DESTINATION share/icons)
install(FILES ${PACKAGING_BUILD}/orvenna.6.gz DESTINATION share/man/man6)
install(FILES ${PACKAGING_SOURCE}/copyright ${PACKAGING_BUILD}/changelog.gz
        DESTINATION share/doc/orvenna)

# The Debian package: cmake -B build-release -DCMAKE_BUILD_TYPE=Release
# -DCMAKE_INSTALL_PREFIX=/usr, build, then cpack -G DEB in that folder (scripts/package.sh).
set(CPACK_PACKAGE_NAME orvenna)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ORVENNA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "bullet-pattern shooter told through a visual novel")
set(CPACK_PACKAGE_DESCRIPTION "\
A shrine maiden flies five vertically scrolling stages, dodging the volleys
of enemy waves and facing a boss at the end of each. Between the stages the
story (in Japanese or English) is typed out page by page over still
pictures, with its own music and an opening movie. A gallery, a music room,
best scores and a small runner game fill up as the story is played.")
set(CPACK_PACKAGE_HOMEPAGE_URL https://orvenna.github.io/)
# Installed under /usr with DESTDIR, so the desktop entry names /usr/games/orvenna, not the
# staging folder.
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipaexfont-mincho, fonts-ebgaramond")
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS OFF)
include(CPack)
