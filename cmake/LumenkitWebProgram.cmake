# Kit programs for the page, under emscripten's toolchain. Used by the web
# build itself and installed with the web kit (scripts/web sdk), where
# LumenkitConfig.cmake sets LUMENKIT_WEB_DATA to its share/lumenkit folder.
#
# lumenkit_add_web_program(TARGET SOURCES file... [ASSETS FOLDER] [TITLE text])
# builds TARGET.js and TARGET.wasm beside TARGET.html, a page that runs the
# program on its canvas, and fonts/ with the faces the kit draws text with.
# FOLDER's files, preloaded as TARGET.data, are the program's working folder.

# The link options every kit program on the page needs: the page's library,
# and Asyncify, through which the program's blocking loops sleep in the page's waits.
# ccall and callMain let a page call into the program before starting it.
function(lumenkit_web_link_options target page_library)
  set_property(TARGET ${target} PROPERTY SUFFIX .js)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${page_library})
  target_link_options(${target} PRIVATE
    "SHELL:--js-library ${page_library}"
    -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536
    "-sASYNCIFY_IMPORTS=[\"lumen_wait_for_input\",\"lumen_wait_for_frame\"]"
    -sALLOW_MEMORY_GROWTH -sEXIT_RUNTIME -sENVIRONMENT=web
    "-sEXPORTED_RUNTIME_METHODS=[\"FS\",\"ENV\",\"ccall\",\"callMain\",\"addRunDependency\",\"removeRunDependency\"]")
endfunction()

function(lumenkit_add_web_program target)
  cmake_parse_arguments(PARSE_ARGV 1 WEB "" "ASSETS;TITLE" "SOURCES")
  if(NOT WEB_SOURCES)
    message(FATAL_ERROR "lumenkit_add_web_program(${target}): no SOURCES given")
  endif()
  add_executable(${target} ${WEB_SOURCES})
  target_link_libraries(${target} PRIVATE Lumenkit::lumenkit)
  lumenkit_web_link_options(${target} ${LUMENKIT_WEB_DATA}/page_library.js)
  set(LUMENKIT_PROGRAM ${target})
  if(WEB_ASSETS)
    get_filename_component(assets "${WEB_ASSETS}" ABSOLUTE)
    if(NOT IS_DIRECTORY "${assets}")
      message(FATAL_ERROR "lumenkit_add_web_program(${target}): ASSETS ${WEB_ASSETS} is not a folder")
    endif()
    target_link_options(${target} PRIVATE "SHELL:--preload-file ${assets}@/app")
    # Linked again when a file of the folder changes.
    file(GLOB_RECURSE asset_files CONFIGURE_DEPENDS "${assets}/*")
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${asset_files})
  endif()
  set(LUMENKIT_TITLE "${target}")
  if(WEB_TITLE)
    set(LUMENKIT_TITLE "${WEB_TITLE}")
  endif()
  get_target_property(folder ${target} RUNTIME_OUTPUT_DIRECTORY)
  if(NOT folder)
    set(folder ${CMAKE_CURRENT_BINARY_DIR})
  endif()
  file(GLOB faces RELATIVE ${LUMENKIT_WEB_DATA}/fonts ${LUMENKIT_WEB_DATA}/fonts/*.ttf)
  list(SORT faces)
  string(REPLACE ";" "', '" LUMENKIT_FONTS "'${faces}'")
  configure_file(${LUMENKIT_WEB_DATA}/program.html.in ${folder}/${target}.html @ONLY)
  file(COPY ${LUMENKIT_WEB_DATA}/fonts DESTINATION ${folder})
endfunction()
