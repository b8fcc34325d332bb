# The web build (emscripten's toolchain): the same kit and game on the page's
# platform (kit/platform/web/), linked against zlib, libpng, FreeType and
# libjpeg-turbo (and, for maps, pugixml and nlohmann-json) as scripts/web-deps
# builds them from Debian's sources. The result is platformer.js, .wasm and
# .data: the demo and its fonts preloaded.
set(LUMEN_WEB_DEPS "" CACHE PATH "The prefix scripts/web-deps installed the libraries into")
set(LUMEN_WEB_FONTS /usr/share/fonts/truetype/dejavu CACHE PATH "Where the DejaVu fonts are")
if(NOT EXISTS "${LUMEN_WEB_DEPS}/lib/libz.a")
  message(FATAL_ERROR "LUMEN_WEB_DEPS must name the prefix scripts/web-deps built")
endif()

add_compile_options(-Wall -Wextra)

add_library(web_libraries INTERFACE)
target_include_directories(web_libraries INTERFACE ${LUMEN_WEB_DEPS}/include
                                                   ${LUMEN_WEB_DEPS}/include/freetype2)
target_link_libraries(web_libraries INTERFACE ${LUMEN_WEB_DEPS}/lib/libpng16.a
                      ${LUMEN_WEB_DEPS}/lib/libfreetype.a
                      ${LUMEN_WEB_DEPS}/lib/libjpeg.a ${LUMEN_WEB_DEPS}/lib/libpugixml.a
                      ${LUMEN_WEB_DEPS}/lib/libz.a)

file(GLOB PLATFORM_SOURCES CONFIGURE_DEPENDS kit/platform/*.cpp kit/platform/web/*.cpp)
add_library(lumenkit_platform STATIC ${PLATFORM_SOURCES})
target_include_directories(lumenkit_platform PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(lumenkit_platform PRIVATE web_libraries)

file(GLOB KIT_SOURCES CONFIGURE_DEPENDS kit/*.cpp kit/window/*.cpp kit/image/*.cpp kit/audio/*.cpp
     kit/report/*.cpp kit/files/*.cpp)
add_library(lumenkit STATIC ${KIT_SOURCES})
target_include_directories(lumenkit PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(lumenkit PRIVATE lumenkit_platform web_libraries)

include(cmake/Game.cmake)
target_link_libraries(game_levels PRIVATE web_libraries)

include(cmake/LumenkitWebProgram.cmake)
set(WEB_PAGE_LIBRARY ${CMAKE_CURRENT_SOURCE_DIR}/kit/platform/web/page_library.js)
# The page opens level links through game/link_export.cpp before it starts the program.
add_executable(platformer game/main.cpp game/link_export.cpp)
target_link_libraries(platformer PRIVATE game_cli)
lumenkit_web_link_options(platformer ${WEB_PAGE_LIBRARY})
target_link_options(platformer PRIVATE
  "SHELL:--preload-file ${CMAKE_CURRENT_SOURCE_DIR}/demo@/demo"
  "SHELL:--preload-file ${LUMEN_WEB_FONTS}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
  "SHELL:--preload-file ${LUMEN_WEB_FONTS}/DejaVuSerif.ttf@/fonts/DejaVuSerif.ttf"
  "SHELL:--preload-file ${LUMEN_WEB_FONTS}/DejaVuSansMono.ttf@/fonts/DejaVuSansMono.ttf")

include(cmake/WebSdk.cmake)
