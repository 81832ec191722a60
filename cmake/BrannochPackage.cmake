# Installing the game and packing it for Debian.
#
# The program goes to bin/ and its resources to share/brannoch/, where it looks for them beside itself
# (platform/files/Paths), so the installed game runs from any prefix. The desktop entry, the icons and the AppStream
# data go where desktops and software centres look. `cpack -G DEB` in the build folder makes the package.

set(BRANNOCH_APP_ID games.brannoch.brannoch)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)

install(TARGETS brannoch RUNTIME DESTINATION bin)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/ DESTINATION share/brannoch)

install(FILES ${packaging}/${BRANNOCH_APP_ID}.desktop DESTINATION share/applications)
configure_file(${packaging}/${BRANNOCH_APP_ID}.metainfo.xml.in ${CMAKE_BINARY_DIR}/${BRANNOCH_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${BRANNOCH_APP_ID}.metainfo.xml DESTINATION share/metainfo)
foreach(size 16 24 32 48 64 128 256 512)
    install(FILES ${PROJECT_SOURCE_DIR}/resources/Pictures/icon/brannoch-${size}.png
        DESTINATION share/icons/hicolor/${size}x${size}/apps RENAME ${BRANNOCH_APP_ID}.png)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/resources/Pictures/brannoch.svg
    DESTINATION share/icons/hicolor/scalable/apps RENAME ${BRANNOCH_APP_ID}.svg)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME brannoch)
set(CPACK_PACKAGE_VENDOR "Brannoch Team")
set(CPACK_PACKAGE_CONTACT "Brannoch Team <help@brannoch.games>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "run a video-game studio from 1995 on")
set(CPACK_PACKAGE_DESCRIPTION "A single-player game about running a video-game studio: make games, engines and
consoles, hire, research, and outgrow the rivals.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# What the program loads at run time and no linked library names: the window system's plugin, the picture plugins,
# the QML modules of Qt's own that the screens import and a software OpenGL for machines without a driver.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-image-formats-plugins, \
qml6-module-qtqml, qml6-module-qtqml-models, qml6-module-qtqml-workerscript, qml6-module-qtquick, \
qml6-module-qtquick-window, qml6-module-qtquick-layouts, qml6-module-qtquick-shapes, qml6-module-qtquick-controls, \
qml6-module-qtquick-templates, qml6-module-qtquick-dialogs, qml6-module-qt-labs-folderlistmodel, libgl1-mesa-dri")
include(CPack)
