# What the two Windows zips hold, as two install components that
# scripts/windows installs and zips: "game", the platformer for players
# (platformer.exe with SDL2.dll, the demo's files beside it, the fonts, the
# licences and README.txt), and "sdk", the kit for MinGW-w64 programmers
# (headers, static libraries, the CMake package, SDL2.dll, fonts, licences).
set(LUMEN_WINDOWS_DOCS ${CMAKE_CURRENT_SOURCE_DIR}/packaging/windows)

# The files both zips carry: SDL2.dll at $1, fonts\ and licences\ under $2.
function(lumen_install_windows_runtime dll_dir component)
  install(FILES ${LUMEN_WINDOWS_DEPS}/bin/SDL2.dll DESTINATION ${dll_dir} COMPONENT ${component})
  install(FILES ${LUMEN_WINDOWS_FONT_FILES} DESTINATION fonts COMPONENT ${component})
  install(DIRECTORY ${LUMEN_WINDOWS_DEPS}/licences/ DESTINATION licences COMPONENT ${component})
  install(FILES LICENSE DESTINATION licences RENAME Lumen.txt COMPONENT ${component})
  install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION licences RENAME DejaVu.txt
          COMPONENT ${component})
  configure_file(${LUMEN_WINDOWS_DOCS}/README-${component}.txt
                 ${CMAKE_CURRENT_BINARY_DIR}/windows/${component}/README.txt @ONLY NEWLINE_STYLE CRLF)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/windows/${component}/README.txt DESTINATION .
          COMPONENT ${component})
endfunction()

install(TARGETS platformer RUNTIME DESTINATION . COMPONENT game)
install(DIRECTORY demo/ DESTINATION . COMPONENT game)
lumen_install_windows_runtime(. game)

foreach(header ${LUMENKIT_PUBLIC_HEADERS})
  install(FILES ${header} DESTINATION include/lumenkit/kit COMPONENT sdk)
endforeach()
install(TARGETS lumenkit lumenkit_platform ARCHIVE DESTINATION lib COMPONENT sdk)
install(FILES ${LUMEN_WINDOWS_DEPS}/lib/libSDL2.dll.a ${LUMEN_WINDOWS_DEPS}/lib/libpng16.a
              ${LUMEN_WINDOWS_DEPS}/lib/libfreetype.a ${LUMEN_WINDOWS_DEPS}/lib/libjpeg.a
              ${LUMEN_WINDOWS_DEPS}/lib/libz.a
        DESTINATION lib COMPONENT sdk)
include(CMakePackageConfigHelpers)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/windows/LumenkitConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${LUMEN_WINDOWS_DOCS}/LumenkitConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/windows/LumenkitConfigVersion.cmake
        DESTINATION lib/cmake/Lumenkit COMPONENT sdk)
lumen_install_windows_runtime(bin sdk)
# For cross-building with Debian's MinGW-w64, as the SDK's README shows.
install(FILES cmake/windows-toolchain.cmake DESTINATION share/lumenkit COMPONENT sdk)
