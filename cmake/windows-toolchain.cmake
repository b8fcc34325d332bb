# Cross-compiling for 64-bit Windows with Debian's MinGW-w64. The -posix
# compilers carry std::thread and std::mutex (the default ones do not).
# LUMEN_WINDOWS_DEPS names the prefix scripts/windows-deps built the
# libraries into.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LUMEN_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LUMEN_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LUMEN_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${LUMEN_MINGW}-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
# The prefix path's folders (an unpacked SDK) are searched as roots too.
set(CMAKE_FIND_ROOT_PATH /usr/${LUMEN_MINGW} ${LUMEN_WINDOWS_DEPS} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LUMEN_WINDOWS_DEPS)
