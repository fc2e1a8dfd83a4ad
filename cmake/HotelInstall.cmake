# `cmake --install` lays the game out as a desktop application under the prefix:
#   bin/hotel                          the executable
#   share/hotel/                       game.ini and data/ (the generated pack)
#   share/applications/<id>.desktop    the menu entry
#   share/metainfo/<id>.metainfo.xml   the software-centre description
#   share/icons/hicolor/.../<id>.*     icons drawn by the content generator
# The executable finds share/hotel relative to its own folder, so the installed tree
# can be moved to any prefix.
include(GNUInstallDirs)

set(HOTEL_APP_ID org.bellflowerinn.hotel)
set(HOTEL_DISPLAY_NAME "Bellflower Inn")
set(HOTEL_EXECUTABLE hotel)
# The game has no web site of its own yet: the metainfo names no homepage and, since
# software centres take screenshots only as web addresses, no screenshots either. A
# publisher with a site sets HOTEL_HOMEPAGE (ending in "/", with the pictures under
# screenshots/ there) and both are written.
set(HOTEL_HOMEPAGE "" CACHE STRING "Web site of the game for the metainfo (empty: none)")
set(HOTEL_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/hotel)

if(TARGET hotel)
  file(RELATIVE_PATH installed_data ${CMAKE_INSTALL_FULL_BINDIR}
       ${CMAKE_INSTALL_FULL_DATADIR}/hotel)
  target_compile_definitions(hotel PRIVATE HOTEL_INSTALLED_DATA="${installed_data}")
  install(TARGETS hotel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

# The pack as the generator wrote it, without what runs in the build tree leave behind.
install(FILES ${HOTEL_RUN_DIR}/game.ini DESTINATION ${HOTEL_DATA_INSTALL_DIR} OPTIONAL)
install(DIRECTORY ${HOTEL_RUN_DIR}/data DESTINATION ${HOTEL_DATA_INSTALL_DIR}
  PATTERN gerr.log EXCLUDE)
install(DIRECTORY ${HOTEL_RUN_DIR}/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons OPTIONAL)

set(desktop_dir ${CMAKE_BINARY_DIR}/desktop)
configure_file(${PROJECT_SOURCE_DIR}/cmake/desktop/hotel.desktop.in
  ${desktop_dir}/${HOTEL_APP_ID}.desktop @ONLY)
set(HOTEL_METAINFO_WEB "")
if(HOTEL_HOMEPAGE)
  file(READ ${PROJECT_SOURCE_DIR}/cmake/desktop/hotel.metainfo.web.in web_block)
  string(CONFIGURE "${web_block}" HOTEL_METAINFO_WEB @ONLY)
endif()
configure_file(${PROJECT_SOURCE_DIR}/cmake/desktop/hotel.metainfo.xml.in
  ${desktop_dir}/${HOTEL_APP_ID}.metainfo.xml @ONLY)
install(FILES ${desktop_dir}/${HOTEL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${desktop_dir}/${HOTEL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
