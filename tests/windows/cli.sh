#!/usr/bin/env bash
# The command line under Wine: --render draws through a folder in the
# system's temporary folder (%TEMP%) the same PNG as Linux; --export writes
# the same Tiled maps (XML and JSON) and --import reads one back into the
# same level file; --link prints the same link, and --play-link plays that
# link from a temporary file it removes at the end.
set -euo pipefail
source_dir="$1"
# shellcheck source=wine.sh
. "$source_dir/tests/windows/wine.sh"
headless_game
cp -r "$source_dir/demo" "$work/demo"
temp="$WINEPREFIX/drive_c/users/$(id -un)/Temp"
fail() {
  echo "cli: $1" >&2
  exit 1
}

# Runs the game's OPTION INPUT OUT [MORE...] under Wine and on Linux, each in
# its copy of the demo, and compares the two files OUT written there.
both() {
  local option=$1 input=$2 out=$3
  shift 3
  (cd "$game" && on_windows ./platformer.exe "$option" "$input" "$out" "$@") || fail "$option failed under Wine"
  (cd "$work/demo" && TMPDIR="$work" "$LUMEN_LINUX_PLATFORMER" "$option" "$input" "$out" "$@") ||
    fail "$option failed on Linux"
  cmp "$game/$out" "$work/demo/$out" || fail "$option wrote $out differently"
}

both --render levels/2-jump.txt jump.png --scale 2 --route
both --export levels/2-jump.txt jump.tmx
both --export levels/2-jump.txt jump.tmj
both --import jump.tmj jump.txt

link=$(cd "$game" && on_windows ./platformer.exe --link levels/2-jump.txt | tr -d '\r')
[ "$link" = "$(cd "$work/demo" && "$LUMEN_LINUX_PLATFORMER" --link levels/2-jump.txt)" ] || fail "--link differs: $link"
# Space dismisses the start message; Escape in play ends it.
printf '1 5 key 32 32\n30 1 key 27 27\n' >"$work/escape.script"
(cd "$game" && LUMEN_REPLAY="$work/escape.script" on_windows ./platformer.exe --play-link "$link") ||
  fail "--play-link failed"
[ -z "$(ls -A "$temp")" ] || fail "left in %TEMP%: $(ls "$temp")"
echo "cli: --render, --export, --import, --link and --play-link as on Linux"
