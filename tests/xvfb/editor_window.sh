#!/usr/bin/env bash
# The level editor in a real window: starts its own Xvfb and edits a level
# made here with the demo's pictures. A slow tap of an arrow (300 ms, inside
# the X server's repeat delay) moves the cursor once, a long hold repeats it;
# Ctrl+arrow grows and Ctrl+Shift+arrow shrinks, and a drag of the grid's
# right edge widens it; the title names the file, with "*" while changes
# are unsaved. Passes when the saved file holds exactly those edits.
# Usage: editor_window.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$2/scripts/xvfb.sh"
game_binary="$build/platformer"
[ -x "$game_binary" ] || { echo "editor_window: $game_binary is not built" >&2; exit 1; }

xvfb_session editor_window

# 12 by 10 cells of air on a floor of stone; the start cell is (1, 8).
cp -r "$2/demo/data" "$2/demo/tiles" "$work/"
{
  echo "12 10"
  for row in 0 1 2 3 4 5 6 7 8; do echo "0 0 0 0 0 0 0 0 0 0 0 0"; done
  echo "1 1 1 1 1 1 1 1 1 1 1 1"
  printf '3\ntiles/air.png S\ntiles/stone.jpg W\ntiles/goal.png G\n'
} >"$work/level.txt"

start_xvfb "$work"
suppress_dbus_leak "$work"
(cd "$work" && exec "$game_binary" --edit level.txt) >"$work/editor.log" 2>&1 &
editor=$!
wid="$(timeout 60 xdotool search --sync --onlyvisible --name '^level\.txt - Level editor$' | head -1)"
[ -n "$wid" ] || fail "no window titled \"level.txt - Level editor\""
xdotool windowfocus --sync "$wid"
sleep 1
title_is() {
  for _ in $(seq 50); do
    [ "$(xdotool getwindowname "$wid")" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the title is \"$(xdotool getwindowname "$wid")\", not \"$1\""
}

# A slow tap right, then paint tile 1 (stone) there: (2, 8).
xdotool keydown Right; sleep 0.3; xdotool keyup Right; sleep 0.3
xdotool key space
title_is "level.txt* - Level editor"
# Grow one row at the bottom, shrink one column on the right: 11 by 11.
xdotool key ctrl+Down; sleep 0.2
xdotool key ctrl+shift+Right; sleep 0.2
# The right edge (x 264) dragged three cells out: 14 columns.
xdotool mousemove --window "$wid" 265 100 mousedown 1
sleep 0.2
xdotool mousemove --window "$wid" 300 100; sleep 0.2
xdotool mousemove --window "$wid" 337 100; sleep 0.2
xdotool mouseup 1; sleep 0.3
# A long hold repeats up to the last column: (13, 8) gets stone too.
xdotool keydown Right; sleep 2; xdotool keyup Right; sleep 0.3
xdotool key space; sleep 0.2
xdotool key ctrl+s
title_is "level.txt - Level editor"
xdotool key Escape
status=0
for _ in $(seq 100); do kill -0 "$editor" 2>/dev/null || break; sleep 0.1; done
wait "$editor" || status=$?
editor=""
[ "$status" -eq 0 ] || fail "the editor ended with status $status: $(cat "$work/editor.log")"

expected="$work/expected.txt"
{
  echo "14 11"
  for row in 0 1 2 3 4 5 6 7; do echo "0 0 0 0 0 0 0 0 0 0 0 0 0 0"; done
  echo "0 0 1 0 0 0 0 0 0 0 0 0 0 1"
  echo "1 1 1 1 1 1 1 1 1 1 1 0 0 0"
  echo "0 0 0 0 0 0 0 0 0 0 0 0 0 0"
  printf '3\ntiles/air.png S\ntiles/stone.jpg W\ntiles/goal.png G\n'
} >"$expected"
diff "$expected" "$work/level.txt" >&2 || fail "the saved level is not the one edited"
echo "editor_window: a slow tap moved once, a hold repeated; keys and the edge resized; the title followed the saves"
