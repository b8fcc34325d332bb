# Three Debian packages, made by CPack from the install components:
# liblumenkit1, the shared kit, with BUILD_SHARED_LIBS; liblumenkit-dev for
# programmers; lumen-platformer for players.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME lumenkit)
set(CPACK_PACKAGE_VENDOR "Lumen platformer authors")
set(CPACK_PACKAGE_CONTACT "Lumen platformer authors <authors@lumen-platformer.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL ${LUMEN_COMPONENTS})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${LUMEN_DEBIAN_RELEASE})
# A shlibs file for the package with a shared library; its ldconfig trigger
# comes from packaging/runtime/.
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_RUNTIME_PACKAGE_NAME ${LUMEN_PACKAGE_runtime})
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SECTION libs)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_EXTRA ${CMAKE_CURRENT_SOURCE_DIR}/packaging/runtime/triggers)
set(CPACK_DEBIAN_RUNTIME_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_RUNTIME_DESCRIPTION
    "Lumenkit, a small 2-D graphics kit (shared library)
A window with keyboard and mouse queues, pens, brushes, fonts, rectangles,
text, JPEG and PNG pictures, double buffering and an error log. This
package holds the shared library programs built on the kit run with.")

set(CPACK_DEBIAN_DEV_PACKAGE_NAME ${LUMEN_PACKAGE_dev})
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
# The static libraries need the platform's libraries at link time, so their
# -dev packages come along; the shared library's link needs its package.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
    "libsdl2-dev, libx11-dev, libfreetype-dev, libfontconfig-dev, libpng-dev, libjpeg-dev, pkg-config, fonts-dejavu-core")
if(TARGET lumenkit_shared)
  string(APPEND CPACK_DEBIAN_DEV_PACKAGE_DEPENDS ", ${LUMEN_PACKAGE_runtime} (= ${LUMEN_DEBIAN_VERSION})")
endif()
set(CPACK_DEBIAN_DEV_DESCRIPTION
    "Lumenkit, a small 2-D graphics kit (development files)
A window with keyboard and mouse queues, pens, brushes, fonts, rectangles,
text, JPEG and PNG pictures, double buffering and an error log. Headers,
static libraries, the shared library's link, a pkg-config file (lumenkit),
a CMake package (find_package(Lumenkit), target Lumenkit::lumenkit) and the
manual page lumenkit(3).")

set(CPACK_DEBIAN_GAME_PACKAGE_NAME ${LUMEN_PACKAGE_game})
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
