#!/usr/bin/env bash
# The SDK zip serves a MinGW-w64 programmer: its CMake package builds the
# first example as a program of their own (cross-built with the toolchain
# file the SDK carries), which runs under Wine with SDL2.dll and the fonts
# copied beside it, as its test in examples/ expects.
set -euo pipefail
# shellcheck source=wine.sh
. "$1/tests/windows/wine.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
sdk="$LUMEN_WINDOWS_SDK"
cp "$1/examples/01_hello_window.cpp" "$work/hello.cpp"
cat >"$work/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(hello CXX)
find_package(Lumenkit REQUIRED)
add_executable(hello hello.cpp)
target_link_libraries(hello PRIVATE Lumenkit::lumenkit)
lumenkit_add_runtime(hello)
CMAKE
cmake -S "$work" -B "$work/build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_PREFIX_PATH="$sdk" \
  -DCMAKE_TOOLCHAIN_FILE="$sdk/share/lumenkit/windows-toolchain.cmake" >"$work/cmake.log" 2>&1 &&
  cmake --build "$work/build" >>"$work/cmake.log" 2>&1 || { cat "$work/cmake.log" >&2; exit 1; }
[ -f "$work/build/SDL2.dll" ] && [ -f "$work/build/fonts/DejaVuSans.ttf" ] ||
  { echo "sdk: SDL2.dll and fonts are not beside the program" >&2; exit 1; }
SDL_VIDEODRIVER=dummy LUMEN_EMULATOR=wine bash "$1/examples/run_example.sh" closing \
  "$work/build/hello.exe" "$1/examples/replays/01_hello_window.txt"
