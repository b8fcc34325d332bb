# The Windows build (cmake/windows-toolchain.cmake, MinGW-w64): the kit, the
# game and the examples on the desktop platform layer, with the parts of
# kit/platform/desktop/windows/ where Linux has X11, fontconfig and the
# kernel's timer slack, linked against SDL2, zlib, libpng, FreeType and
# libjpeg-turbo (and, for maps, pugixml and nlohmann-json) as
# scripts/windows-deps builds them. The programs carry the C
# and C++ run-times: beside them they need SDL2.dll and the fonts folder.
set(LUMEN_WINDOWS_DEPS "" CACHE PATH "The prefix scripts/windows-deps installed the libraries into")
set(LUMEN_WINDOWS_FONTS /usr/share/fonts/truetype/dejavu CACHE PATH "Where the DejaVu fonts are")
if(NOT EXISTS "${LUMEN_WINDOWS_DEPS}/lib/libz.a")
  message(FATAL_ERROR "LUMEN_WINDOWS_DEPS must name the prefix scripts/windows-deps built")
endif()
set(LUMEN_WINDOWS_SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/kit/platform/desktop/windows)
# Every face of the three DejaVu families this machine has, so text in each
# style is drawn from the face Linux draws it from.
set(LUMEN_WINDOWS_FONT_FILES)
foreach(face DejaVuSans DejaVuSans-Bold DejaVuSans-Oblique DejaVuSans-BoldOblique
        DejaVuSerif DejaVuSerif-Bold DejaVuSerif-Italic DejaVuSerif-BoldItalic
        DejaVuSansMono DejaVuSansMono-Bold DejaVuSansMono-Oblique DejaVuSansMono-BoldOblique)
  if(EXISTS ${LUMEN_WINDOWS_FONTS}/${face}.ttf)
    list(APPEND LUMEN_WINDOWS_FONT_FILES ${LUMEN_WINDOWS_FONTS}/${face}.ttf)
  endif()
endforeach()

string(APPEND CMAKE_CXX_FLAGS " -include ${LUMEN_WINDOWS_SOURCES}/posix_names.h")
add_link_options(-static)

add_library(windows_libraries INTERFACE)
target_include_directories(windows_libraries INTERFACE ${LUMEN_WINDOWS_DEPS}/include
                           ${LUMEN_WINDOWS_DEPS}/include/SDL2 ${LUMEN_WINDOWS_DEPS}/include/freetype2)
target_link_libraries(windows_libraries INTERFACE ${LUMEN_WINDOWS_DEPS}/lib/libSDL2.dll.a
                      ${LUMEN_WINDOWS_DEPS}/lib/libpng16.a ${LUMEN_WINDOWS_DEPS}/lib/libfreetype.a
                      ${LUMEN_WINDOWS_DEPS}/lib/libjpeg.a ${LUMEN_WINDOWS_DEPS}/lib/libpugixml.a
                      ${LUMEN_WINDOWS_DEPS}/lib/libz.a)

file(GLOB PLATFORM_SOURCES CONFIGURE_DEPENDS kit/platform/*.cpp kit/platform/desktop/*.cpp
     ${LUMEN_WINDOWS_SOURCES}/*.cpp)
add_library(lumenkit_platform STATIC ${PLATFORM_SOURCES})
target_include_directories(lumenkit_platform PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(lumenkit_platform PRIVATE windows_libraries)

file(GLOB KIT_SOURCES CONFIGURE_DEPENDS kit/*.cpp kit/window/*.cpp kit/image/*.cpp kit/audio/*.cpp
     kit/report/*.cpp kit/files/*.cpp)
add_library(lumenkit STATIC ${KIT_SOURCES})
target_include_directories(lumenkit PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(lumenkit PRIVATE lumenkit_platform windows_libraries)

include(cmake/Game.cmake)
target_link_libraries(game_levels PRIVATE windows_libraries)
add_executable(platformer WIN32 game/main.cpp)
target_link_libraries(platformer PRIVATE game_cli)

# The examples run where they are built (their tests, under Wine), so what
# they need is beside them.
file(COPY ${LUMEN_WINDOWS_DEPS}/bin/SDL2.dll DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/examples)
file(COPY ${LUMEN_WINDOWS_FONT_FILES} DESTINATION ${CMAKE_CURRENT_BINARY_DIR}/examples/fonts)
enable_testing()
add_subdirectory(examples)

include(cmake/WindowsZips.cmake)
