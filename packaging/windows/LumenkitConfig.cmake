# Lumenkit::lumenkit for MinGW-w64: the static kit, the platform layer behind
# it and the libraries behind that, all from this package's folders.
get_filename_component(_lumenkit_root "${CMAKE_CURRENT_LIST_DIR}/../../.." ABSOLUTE)
if(NOT TARGET Lumenkit::lumenkit)
  add_library(Lumenkit::lumenkit STATIC IMPORTED)
  set(_lumenkit_lib "${_lumenkit_root}/lib")
  set_target_properties(Lumenkit::lumenkit PROPERTIES
    IMPORTED_LOCATION "${_lumenkit_lib}/liblumenkit.a"
    INTERFACE_INCLUDE_DIRECTORIES "${_lumenkit_root}/include/lumenkit"
    INTERFACE_LINK_LIBRARIES "${_lumenkit_lib}/liblumenkit_platform.a;${_lumenkit_lib}/libSDL2.dll.a;${_lumenkit_lib}/libpng16.a;${_lumenkit_lib}/libfreetype.a;${_lumenkit_lib}/libjpeg.a;${_lumenkit_lib}/libz.a"
    INTERFACE_LINK_OPTIONS "-static")
endif()

# Copies SDL2.dll and the fonts folder beside the program after each build.
function(lumenkit_add_runtime target)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different "${_lumenkit_root}/bin/SDL2.dll" "$<TARGET_FILE_DIR:${target}>"
    COMMAND ${CMAKE_COMMAND} -E copy_directory "${_lumenkit_root}/fonts" "$<TARGET_FILE_DIR:${target}>/fonts")
endfunction()
