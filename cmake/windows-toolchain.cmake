# Cross-compiling for 64-bit Windows with Debian's MinGW-w64. The -posix
# compilers carry std::thread and std::mutex (the default ones do not).
# LUMEN_WINDOWS_DEPS names the prefix scripts/windows-deps built the
# libraries into; it is searched before the compiler's own folders.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(LUMEN_MINGW x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${LUMEN_MINGW}-gcc-posix)
set(CMAKE_CXX_COMPILER ${LUMEN_MINGW}-g++-posix)
set(CMAKE_RC_COMPILER ${LUMEN_MINGW}-windres)
set(CMAKE_CROSSCOMPILING_EMULATOR wine)
set(CMAKE_FIND_ROOT_PATH /usr/${LUMEN_MINGW} ${LUMEN_WINDOWS_DEPS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES LUMEN_WINDOWS_DEPS)
