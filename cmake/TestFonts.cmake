# Every test sees the project's own font configuration (tests/fonts): a
# desktop with more fonts than a fresh machine changes no drawn pixel. CTest
# reads the environment file before it starts any test, and each inherits it.
set(LUMEN_TEST_FONTS /usr/share/fonts/truetype/dejavu CACHE PATH "Where the DejaVu fonts are")
set(LUMEN_TEST_FONT_CACHE ${CMAKE_BINARY_DIR}/fontconfig/cache)
set(LUMEN_TEST_FONTCONFIG ${CMAKE_BINARY_DIR}/fontconfig/fonts.conf)
configure_file(${CMAKE_SOURCE_DIR}/tests/fonts/fonts.conf.in ${LUMEN_TEST_FONTCONFIG} @ONLY)
file(WRITE ${CMAKE_BINARY_DIR}/fontconfig/environment.cmake
     "set(ENV{FONTCONFIG_FILE} \"${LUMEN_TEST_FONTCONFIG}\")\n")
set_property(DIRECTORY ${CMAKE_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
             ${CMAKE_BINARY_DIR}/fontconfig/environment.cmake)
