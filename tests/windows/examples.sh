#!/usr/bin/env bash
# The kit's examples run under Wine as on Linux: their tests in the Windows
# build (examples/CMakeLists.txt), each example driven by its input script,
# without a window, through the toolchain's emulator.
set -euo pipefail
# shellcheck source=wine.sh
. "$1/tests/windows/wine.sh"
cd "$LUMEN_WINDOWS_BUILD"
ctest --output-on-failure -R '^example_' --timeout 120
