#!/usr/bin/env bash
# Runs the Windows tests under Wine, each saying how long it took:
#   run.sh SOURCE_DIR WINDOWS_OUT LINUX_BUILD
# WINDOWS_OUT is build/windows as scripts/windows leaves it (the staged zips),
# LINUX_BUILD a Linux build with the platformer, for the pictures to match.
# Wine's first start makes the prefix, once per run. Each test has ten
# minutes.
set -euo pipefail
source_dir="$1" out="$2" linux="$(cd "$3" && pwd)"
export LUMEN_WINE_PREFIX="$out/wine"
export LUMEN_WINDOWS_GAME="$out/stage/lumen-platformer-windows-x64"
export LUMEN_WINDOWS_SDK="$out/stage/lumenkit-sdk-windows-x64"
export LUMEN_WINDOWS_BUILD="$out/build"
[ -x "$linux/platformer" ] || { echo "windows tests: $linux/platformer is not built" >&2; exit 1; }
export LUMEN_LINUX_PLATFORMER="$linux/platformer"
# shellcheck source=wine.sh
. "$source_dir/tests/windows/wine.sh"

t0=$SECONDS
rm -rf "$LUMEN_WINE_PREFIX"
wineboot --init >/dev/null 2>&1
wineserver --wait
echo "windows tests: Wine's first start took $((SECONDS - t0)) s"

failed=()
for test in solutions real_keys error_log progress editor cli examples sdk; do
  t0=$SECONDS
  # A test that hangs is ended, with what it left running under Wine.
  if timeout -k 10 600 bash "$source_dir/tests/windows/$test.sh" "$source_dir"; then
    echo "windows tests: $test passed ($((SECONDS - t0)) s)"
  else
    echo "windows tests: $test FAILED ($((SECONDS - t0)) s)"
    failed+=("$test")
    wineserver --kill 2>/dev/null || true
  fi
done
wineserver --kill || true
[ ${#failed[@]} -eq 0 ] || { echo "windows tests failed: ${failed[*]}" >&2; exit 1; }
