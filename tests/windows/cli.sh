#!/usr/bin/env bash
# The command line's temporary files under Wine: --render draws through a
# folder in the system's temporary folder (%TEMP%) the same PNG as Linux,
# --link prints the same link, and --play-link plays that link from a
# temporary file it removes at the end.
set -euo pipefail
# shellcheck source=wine.sh
. "$1/tests/windows/wine.sh"
headless_game
temp="$WINEPREFIX/drive_c/users/$(id -un)/Temp"
fail() {
  echo "cli: $1" >&2
  exit 1
}

(cd "$game" && on_windows ./platformer.exe --render levels/2-jump.txt "$work/windows.png" --route) ||
  fail "--render failed under Wine"
(cd "$1/demo" && TMPDIR="$work" "$LUMEN_LINUX_PLATFORMER" --render levels/2-jump.txt "$work/linux.png" --route) ||
  fail "--render failed on Linux"
cmp "$work/windows.png" "$work/linux.png" || fail "--render drew differently"

link=$(cd "$game" && on_windows ./platformer.exe --link levels/2-jump.txt | tr -d '\r')
[ "$link" = "$(cd "$1/demo" && "$LUMEN_LINUX_PLATFORMER" --link levels/2-jump.txt)" ] || fail "--link differs: $link"
# Space dismisses the start message; Escape in play ends it.
printf '1 5 key 32 32\n30 1 key 27 27\n' >"$work/escape.script"
(cd "$game" && LUMEN_REPLAY="$work/escape.script" on_windows ./platformer.exe --play-link "$link") ||
  fail "--play-link failed"
[ -z "$(ls -A "$temp")" ] || fail "left in %TEMP%: $(ls "$temp")"
echo "cli: --render, --link and --play-link as on Linux"
