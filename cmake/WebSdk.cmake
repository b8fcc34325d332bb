# The web kit for programmers (scripts/web sdk installs it with
# `cmake --install BUILD --component websdk --prefix build/web/sdk`): the
# public headers, the static kit and platform layer, the libraries behind
# them as scripts/web-deps built them, the page's library and template, the
# fonts, and a CMake package with lumenkit_add_web_program().
include(CMakePackageConfigHelpers)

set(LUMENKIT_WEB_LIBRARIES png16 freetype jpeg z)
set(LUMENKIT_WEB_SHARE share/lumenkit)
set(LUMENKIT_WEB_CMAKE lib/cmake/Lumenkit)

foreach(header ${LUMENKIT_PUBLIC_HEADERS})
  install(FILES ${header} DESTINATION include/lumenkit/kit COMPONENT websdk EXCLUDE_FROM_ALL)
endforeach()
install(TARGETS lumenkit lumenkit_platform ARCHIVE DESTINATION lib COMPONENT websdk EXCLUDE_FROM_ALL)
foreach(library ${LUMENKIT_WEB_LIBRARIES})
  install(FILES ${LUMEN_WEB_DEPS}/lib/lib${library}.a DESTINATION lib COMPONENT websdk EXCLUDE_FROM_ALL)
endforeach()

install(FILES ${WEB_PAGE_LIBRARY} kit/platform/web/program.html.in
        DESTINATION ${LUMENKIT_WEB_SHARE} COMPONENT websdk EXCLUDE_FROM_ALL)
# Every DejaVu face the kit's font table names and this machine has, so text
# in each style is drawn from the face the desktop draws it from.
foreach(family DejaVuSans DejaVuSerif DejaVuSansMono)
  foreach(style "" -Bold -Oblique -BoldOblique -Italic -BoldItalic)
    if(EXISTS ${LUMEN_WEB_FONTS}/${family}${style}.ttf)
      install(FILES ${LUMEN_WEB_FONTS}/${family}${style}.ttf DESTINATION ${LUMENKIT_WEB_SHARE}/fonts
              COMPONENT websdk EXCLUDE_FROM_ALL)
    endif()
  endforeach()
endforeach()
install(FILES /usr/share/doc/fonts-dejavu-core/copyright DESTINATION ${LUMENKIT_WEB_SHARE}/fonts
        RENAME LICENSE.txt COMPONENT websdk EXCLUDE_FROM_ALL)

string(REPLACE ";" " " LUMENKIT_WEB_LIBRARIES "${LUMENKIT_WEB_LIBRARIES}")
configure_file(cmake/LumenkitWebConfig.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/websdk/LumenkitConfig.cmake @ONLY)
write_basic_package_version_file(${CMAKE_CURRENT_BINARY_DIR}/websdk/LumenkitConfigVersion.cmake
                                 VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/websdk/LumenkitConfig.cmake
              ${CMAKE_CURRENT_BINARY_DIR}/websdk/LumenkitConfigVersion.cmake
              cmake/LumenkitWebProgram.cmake
        DESTINATION ${LUMENKIT_WEB_CMAKE} COMPONENT websdk EXCLUDE_FROM_ALL)
