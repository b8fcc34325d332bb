# Fails the configuration unless the version macros of kit/version.h name the
# project's version, so the headers, the library and the packages agree.
file(READ ${CMAKE_CURRENT_SOURCE_DIR}/kit/version.h LUMENKIT_VERSION_HEADER)
foreach(macro "MAJOR ${PROJECT_VERSION_MAJOR}" "MINOR ${PROJECT_VERSION_MINOR}"
              "PATCH ${PROJECT_VERSION_PATCH}" "STRING \"${PROJECT_VERSION}\"")
  string(FIND "${LUMENKIT_VERSION_HEADER}" "\n#define LUMENKIT_VERSION_${macro}\n" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "kit/version.h must say: #define LUMENKIT_VERSION_${macro}")
  endif()
endforeach()
