# The kit as one shared library, liblumenkit.so.1: the static kit's objects
# and, folded in, the parts of the platform layer they use. It exports only
# the public names (cmake/lumenkit.map), under the version node LUMENKIT_1.
set(LUMENKIT_SYMBOL_MAP ${CMAKE_CURRENT_SOURCE_DIR}/cmake/lumenkit.map)
add_library(lumenkit_shared SHARED $<TARGET_OBJECTS:lumenkit>)
set_target_properties(lumenkit_shared PROPERTIES OUTPUT_NAME lumenkit EXPORT_NAME lumenkit
                      VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR}
                      LINK_DEPENDS ${LUMENKIT_SYMBOL_MAP})
target_include_directories(lumenkit_shared PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}>
                                                  $<INSTALL_INTERFACE:${LUMENKIT_INSTALL_INCLUDEDIR}>)
target_link_libraries(lumenkit_shared PRIVATE lumenkit_platform PkgConfig::LIBPNG JPEG::JPEG)
target_link_options(lumenkit_shared PRIVATE -Wl,--version-script=${LUMENKIT_SYMBOL_MAP}
                    -Wl,--no-undefined)
if(LUMEN_SANITIZE)
  target_link_options(lumenkit_shared INTERFACE $<INSTALL_INTERFACE:-fsanitize=address,undefined>)
endif()
