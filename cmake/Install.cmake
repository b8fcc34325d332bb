# What `cmake --install` puts under the prefix, in three components: "dev",
# the kit for programmers (headers, static libraries, the shared library's
# link, pkg-config and CMake package, the manual page), "runtime", the shared
# library itself (built with BUILD_SHARED_LIBS), and "game", the platformer for
# players (the program, its demo, a menu entry, an icon and the manual page).
# Each component also carries its package's copyright file and changelogs.
include(CMakePackageConfigHelpers)

set(LUMENKIT_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/Lumenkit)
set(LUMENKIT_PKGCONFIG_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
set(GAME_DATA_DIR ${CMAKE_INSTALL_DATADIR}/platformer)
set(GAME_LIBEXEC_DIR ${CMAKE_INSTALL_LIBEXECDIR}/platformer)
# Where Debian keeps the commands of games (on the usual PATH).
set(GAME_BIN_DIR games)

# ------------------------------------------------------------------ the kit

foreach(header ${LUMENKIT_PUBLIC_HEADERS})
  install(FILES ${header} DESTINATION ${LUMENKIT_INSTALL_INCLUDEDIR}/kit COMPONENT dev)
endforeach()
# Both static libraries: the kit and, behind it, the platform layer; beside a
# shared kit, the static one is Lumenkit::lumenkit_static.
install(TARGETS lumenkit lumenkit_platform EXPORT LumenkitTargets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev)
if(TARGET lumenkit_shared)
  set_target_properties(lumenkit PROPERTIES EXPORT_NAME lumenkit_static)
  install(TARGETS lumenkit_shared EXPORT LumenkitTargets
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT runtime NAMELINK_COMPONENT dev)
endif()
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
# A shared kit needs nothing else, to compile or to link: its public headers
# include no library's and it links its own. A static one needs the libraries
# behind it, for every program. A program linking the sanitized kit needs the
# sanitizers' run-time either way.
set(LUMENKIT_PC_LIBS "")
if(LUMEN_SANITIZE)
  set(LUMENKIT_PC_LIBS " -fsanitize=address,undefined")
endif()
if(BUILD_SHARED_LIBS)
  set(LUMENKIT_PC_REQUIRES "")
else()
  set(LUMENKIT_PC_REQUIRES "Requires: sdl2 x11 freetype2 fontconfig libpng libjpeg")
  string(APPEND LUMENKIT_PC_LIBS " -llumenkit_platform -pthread -ldl")
endif()
configure_file(cmake/lumenkit.pc.in ${CMAKE_CURRENT_BINARY_DIR}/lumenkit.pc @ONLY)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/lumenkit.pc DESTINATION ${LUMENKIT_PKGCONFIG_DIR} COMPONENT dev)

# ----------------------------------------------------------------- the game

if(TARGET platformer)
  # The program itself; players start it through the launcher of the same name.
  install(TARGETS platformer RUNTIME DESTINATION ${GAME_LIBEXEC_DIR} COMPONENT game)
  file(RELATIVE_PATH GAME_BINARY_FROM_BIN /prefix/${GAME_BIN_DIR} /prefix/${GAME_LIBEXEC_DIR}/platformer)
  file(RELATIVE_PATH GAME_DATA_FROM_BIN /prefix/${GAME_BIN_DIR} /prefix/${GAME_DATA_DIR})
  configure_file(packaging/platformer.in ${CMAKE_CURRENT_BINARY_DIR}/packaging/platformer @ONLY)
  install(PROGRAMS ${CMAKE_CURRENT_BINARY_DIR}/packaging/platformer DESTINATION ${GAME_BIN_DIR}
          COMPONENT game)
  install(DIRECTORY demo/ DESTINATION ${GAME_DATA_DIR} COMPONENT game)
  install(FILES packaging/platformer.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications
          COMPONENT game)
  install(FILES ${CMAKE_BINARY_DIR}/packaging/platformer.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/48x48/apps COMPONENT game)
endif()

# ------------------------------------------- each package's documents

# The packages' Debian revision: 1 for each version of the project.
set(LUMEN_DEBIAN_RELEASE 1)
set(LUMEN_DEBIAN_VERSION ${PROJECT_VERSION}-${LUMEN_DEBIAN_RELEASE})
set(LUMEN_PACKAGE_dev liblumenkit-dev)
set(LUMEN_PACKAGE_runtime liblumenkit1)
set(LUMEN_PACKAGE_game lumen-platformer)
set(LUMEN_DOCS_DIR ${CMAKE_CURRENT_BINARY_DIR}/packaging/docs)

# Installs a file compressed as manual pages and changelogs are read: gzip's
# smallest form, without a time stamp, so the packages come out the same.
function(lumen_install_gzipped source name destination component)
  set(output ${LUMEN_DOCS_DIR}/${component}/${name}.gz)
  add_custom_command(OUTPUT ${output} COMMAND sh -c "gzip -9nc \"$0\" >\"$1\"" ${source} ${output}
                     DEPENDS ${source} VERBATIM)
  add_custom_target(lumen_gzip_${component}_${name} ALL DEPENDS ${output})
  install(FILES ${output} DESTINATION ${destination} COMPONENT ${component})
endfunction()

# The packages' own changelog; the project's is installed beside it.
configure_file(packaging/changelog.Debian.in ${LUMEN_DOCS_DIR}/changelog.Debian @ONLY)

set(LUMEN_COMPONENTS dev game)
if(TARGET lumenkit_shared)
  list(APPEND LUMEN_COMPONENTS runtime)
endif()
foreach(component ${LUMEN_COMPONENTS})
  set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/${LUMEN_PACKAGE_${component}})
  file(MAKE_DIRECTORY ${LUMEN_DOCS_DIR}/${component})
  install(FILES packaging/copyright DESTINATION ${doc_dir} COMPONENT ${component})
  lumen_install_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/CHANGELOG.md changelog ${doc_dir} ${component})
  lumen_install_gzipped(${LUMEN_DOCS_DIR}/changelog.Debian changelog.Debian ${doc_dir} ${component})
endforeach()
lumen_install_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/docs/man/lumenkit.3 lumenkit.3
                      ${CMAKE_INSTALL_MANDIR}/man3 dev)
lumen_install_gzipped(${CMAKE_CURRENT_SOURCE_DIR}/docs/man/platformer.6 platformer.6
                      ${CMAKE_INSTALL_MANDIR}/man6 game)
