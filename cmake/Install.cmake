# What `cmake --install` puts under the prefix, in two components: "dev", the
# kit for programmers (headers, libraries, pkg-config and CMake package), and
# "game", the platformer for players (the program, its demo, a menu entry and
# an icon).
include(CMakePackageConfigHelpers)

set(LUMENKIT_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Lumenkit)
set(LUMENKIT_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(GAME_DATA_DIR ${CMAKE_INSTALL_DATADIR}/platformer)
set(GAME_LIBEXEC_DIR ${CMAKE_INSTALL_LIBEXECDIR}/platformer)

# ------------------------------------------------------------------ the kit

foreach(header ${LUMENKIT_PUBLIC_HEADERS})
  install(FILES ${header} DESTINATION ${LUMENKIT_INSTALL_INCLUDEDIR}/kit COMPONENT dev)
endforeach()
# Both static libraries: the kit and, behind it, the platform layer.
install(TARGETS lumenkit lumenkit_platform EXPORT LumenkitTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
install(EXPORT LumenkitTargets NAMESPACE Lumenkit:: DESTINATION ${LUMENKIT_CMAKE_DIR} COMPONENT dev)
configure_package_config_file(cmake/LumenkitConfig.cmake.in
                              ${CMAKE_CURRENT_BINARY_DIR}/LumenkitConfig.cmake
                              INSTALL_DESTINATION ${LUMENKIT_CMAKE_DIR})
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/LumenkitConfigVersion.cmake
                                 COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/LumenkitConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/LumenkitConfigVersion.cmake
        DESTINATION ${LUMENKIT_CMAKE_DIR} COMPONENT dev)

# The pkg-config file finds the prefix from its own place, so the installed
# tree can be moved (and packaged) as a whole.
file(RELATIVE_PATH LUMENKIT_PC_PREFIX /prefix/${LUMENKIT_PKGCONFIG_DIR} /prefix)
string(REGEX REPLACE "/$" "" LUMENKIT_PC_PREFIX ${LUMENKIT_PC_PREFIX})
set(LUMENKIT_PC_SANITIZE "")
if(LUMEN_SANITIZE)
  set(LUMENKIT_PC_SANITIZE " -fsanitize=address,undefined")
endif()
configure_file(cmake/lumenkit.pc.in ${CMAKE_CURRENT_BINARY_DIR}/lumenkit.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/lumenkit.pc DESTINATION ${LUMENKIT_PKGCONFIG_DIR} COMPONENT dev)

# ----------------------------------------------------------------- the game

if(TARGET platformer)
  # The program itself; players start it through the launcher of the same name.
  install(TARGETS platformer RUNTIME DESTINATION ${GAME_LIBEXEC_DIR} COMPONENT game)
  file(RELATIVE_PATH GAME_BINARY_FROM_BIN /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${GAME_LIBEXEC_DIR}/platformer)
  file(RELATIVE_PATH GAME_DATA_FROM_BIN /prefix/${CMAKE_INSTALL_BINDIR} /prefix/${GAME_DATA_DIR})
  configure_file(packaging/platformer.in ${CMAKE_CURRENT_BINARY_DIR}/packaging/platformer @ONLY)
  install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/packaging/platformer DESTINATION ${CMAKE_INSTALL_BINDIR}
          COMPONENT game)
  install(DIRECTORY demo/ DESTINATION ${GAME_DATA_DIR} COMPONENT game)
  install(FILES packaging/platformer.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          COMPONENT game)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/platformer.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps COMPONENT game)
endif()
