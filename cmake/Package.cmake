# Two Debian packages, made by CPack from the two install components:
# liblumenkit-dev for programmers and lumen-platformer for players.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumenkit)
set(CPACK_PACKAGE_VENDOR "Lumenkit")
set(CPACK_PACKAGE_CONTACT "Lumenkit developers <lumenkit@localhost>")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://github.com/Lumenkit/platformer")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL dev game)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)

set(CPACK_DEBIAN_DEV_PACKAGE_NAME liblumenkit-dev)
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# The kit's libraries are static: a program built on them links the
# platform's libraries, so their -dev packages come along.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
    "libsdl2-dev, libx11-dev, libfreetype-dev, libfontconfig-dev, libpng-dev, libjpeg-dev, pkg-config, fonts-dejavu-core")
set(CPACK_DEBIAN_DEV_DESCRIPTION
    "Lumenkit, a small 2-D graphics kit (development files)
 A window with keyboard and mouse queues, pens, brushes, fonts, rectangles,
 text, JPEG and PNG pictures, double buffering and an error log. Headers,
 static libraries, a pkg-config file (lumenkit) and a CMake package
 (find_package(Lumenkit), target Lumenkit::lumenkit).")

set(CPACK_DEBIAN_GAME_PACKAGE_NAME lumen-platformer)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
# The shared libraries the program needs are read from it; the font it draws with is not.
set(CPACK_DEBIAN_GAME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_GAME_DESCRIPTION
    "Lumen platformer, a tile-based 2-D platform game
 Walk, jump and break bricks through five demo levels to the golden flag.
 Started with no levels.txt in the working directory, the game plays the
 demo installed with it.")

include(CPack)
