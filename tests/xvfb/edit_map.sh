#!/usr/bin/env bash
# The editor on a Tiled map in a real X server, as an author uses it: real
# keys (xdotool) pick tile 4, move the cursor two cells right and two up,
# paint, save with Ctrl+S and quit with Escape; then `platformer --check`
# reads the saved map, and Tiled reads it with that one cell changed and
# everything else as before.
# Usage: edit_map.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source "$2/scripts/xvfb.sh"
source_dir="$(cd "$2" && pwd)"
game="$(cd "$build" && pwd)/platformer"
[ -x "$game" ] || { echo "edit_map: $game is not built" >&2; exit 1; }

xvfb_session edit_map
export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

cp -r "$source_dir/demo" "$work/game"
cd "$work/game"
mkdir maps
level=levels/1-walk.txt
columns=$(head -1 "$level" | cut -d' ' -f1)
"$game" --export "$level" maps/ours.tmx || fail "$level does not export"
tiled --export-map tmx maps/ours.tmx maps/level.tmx 2>/dev/null || fail "Tiled cannot save the map"
tiled --export-map json maps/level.tmx "$work/before.json" 2>/dev/null || fail "Tiled cannot read the map"

start_xvfb "$work"
suppress_dbus_leak "$work"
SDL_AUDIODRIVER=dummy "$game" --edit maps/level.tmx >"$work/edit.log" 2>&1 &
app=$!
wid="$(timeout 60 xdotool search --sync --onlyvisible --pid "$app" | head -1)"
[ -n "$wid" ] || fail "the editor's window did not appear"
xdotool windowfocus --sync "$wid"
sleep 0.5  # let the editor take the focus change before the first key
xdotool key --delay 60 4 Right Right Up Up space ctrl+s
sleep 0.5
xdotool key Escape
status=0
for _ in $(seq 100); do kill -0 "$app" 2>/dev/null || break; sleep 0.1; done
kill -0 "$app" 2>/dev/null && { cat "$work/edit.log" >&2; fail "the editor did not quit on Escape after saving"; }
wait "$app" || status=$?
app=""
[ "$status" = 0 ] || { cat "$work/edit.log" >&2; fail "the editor ended with status $status"; }

"$game" --check maps/level.tmx >"$work/check.log" 2>&1 || { cat "$work/check.log" >&2; fail "--check refuses the saved map"; }
tiled --export-map json maps/level.tmx "$work/after.json" 2>/dev/null || fail "Tiled cannot read the saved map"
python3 "$source_dir/tests/maps/same_map.py" "$work/before.json" "$work/after.json" "$((6 * columns + 3))=5" ||
  fail "Tiled reads the saved map otherwise than edited"
grep -q 'encoding="csv"' maps/level.tmx || fail "the saved map lost its CSV encoding"
echo "edit_map: real keys painted a cell of a map Tiled wrote; saved, --check and Tiled read it as edited"
