# Proves that each public header of the kit compiles on its own with nothing
# but the other public headers: copies of them are compiled in a folder of
# their own, with no include path of SDL, FreeType or fontconfig, and with
# stand-ins for those libraries' headers (and the platform layer's) that stop
# the build if anything includes them.

set(HEADER_CHECK_DIR ${CMAKE_BINARY_DIR}/header_check)
set(HEADER_CHECK_FORBIDDEN SDL.h SDL2/SDL.h ft2build.h fontconfig/fontconfig.h X11/Xlib.h
    kit/platform/platform.h)

# Writes a stand-in that fails the compilation of whatever includes it.
function(lumenkit_forbid_header header)
  file(GENERATE OUTPUT ${HEADER_CHECK_DIR}/forbidden/${header}
       CONTENT "#error \"the kit's public headers must not include ${header}\"\n")
endfunction()

# One translation unit per header, each including only that header.
function(lumenkit_check_headers)
  foreach(header ${HEADER_CHECK_FORBIDDEN})
    lumenkit_forbid_header(${header})
  endforeach()
  set(units "")
  set(copies "")
  foreach(header ${ARGN})
    set(copy ${HEADER_CHECK_DIR}/include/${header})
    add_custom_command(OUTPUT ${copy}
                       COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/${header} ${copy}
                       DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    list(APPEND copies ${copy})
    string(MAKE_C_IDENTIFIER ${header} name)
    set(unit ${HEADER_CHECK_DIR}/${name}.cpp)
    file(GENERATE OUTPUT ${unit} CONTENT "#include \"${header}\"\n")
    list(APPEND units ${unit})
  endforeach()
  add_custom_target(lumenkit_header_copies DEPENDS ${copies})
  set_source_files_properties(${units} PROPERTIES GENERATED TRUE)
  add_library(lumenkit_header_check OBJECT ${units})
  add_dependencies(lumenkit_header_check lumenkit_header_copies)
  target_include_directories(lumenkit_header_check BEFORE PRIVATE ${HEADER_CHECK_DIR}/forbidden
                             ${HEADER_CHECK_DIR}/include)
endfunction()
