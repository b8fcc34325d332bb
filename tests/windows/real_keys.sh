#!/usr/bin/env bash
# Real keys through xdotool into the Wine window walk and jump: the first
# level played in Xvfb while the game records its input (Right held, then
# space). The record then replays without a window under Wine and on Linux:
# the pictures are the same on both, the level scrolled while Right was held
# and the player is in the air after the space.
set -euo pipefail
# shellcheck source=../../scripts/xvfb.sh
. "$1/scripts/xvfb.sh"
# shellcheck source=wine.sh
. "$1/tests/windows/wine.sh"
work="$(mktemp -d)"
xvfb=""
# Wine's own processes go with its server; Xvfb after them.
cleanup() {
  wineserver --kill 2>/dev/null
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "real_keys: $1" >&2
  exit 1
}

game="$work/game"
game_folder "$game" 1-walk
start_xvfb "$work"
suppress_dbus_leak "$work"
(cd "$game" && LUMEN_RECORD="$work/run.txt" on_windows ./platformer.exe) &
app=$!
wid="$(timeout 60 xdotool search --sync --onlyvisible --name '^Game$' | head -1)"
[ -n "$wid" ] || fail "the window did not appear"
xdotool windowfocus --sync "$wid"
sleep 1  # let the game take the focus and show its start message
xdotool key Return
sleep 0.5
xdotool keydown Right
sleep 1.5
xdotool keyup Right
sleep 0.5
xdotool key space
sleep 1
xdotool key Escape
wait "$app" || fail "the game ended with status $?"

# The frame of the first recorded event matching $1.
frame_of() {
  awk -v event="$1" '$0 ~ event { print $1; exit }' "$work/run.txt"
}
walk=$(frame_of ' down 39 ')
stop=$(frame_of ' up 39$')
jump=$(frame_of ' (down|key) 32 ')
[ -n "$walk" ] && [ -n "$stop" ] && [ -n "$jump" ] || { cat "$work/run.txt" >&2; fail "the keys were not recorded"; }
air=$((jump + 6))

export SDL_VIDEODRIVER=dummy XDG_STATE_HOME="$work/state"
replay() {
  mkdir -p "$work/$1"
  local name=$1
  shift
  (cd "$game" && LUMEN_REPLAY="$work/run.txt" LUMEN_SNAPSHOTS="$work/$name:$walk,$stop,$jump,$air" "$@") \
    >"$work/$name.log" 2>&1 || { cat "$work/$name.log" "$work/run.txt" >&2; return 1; }
}
replay windows on_windows ./platformer.exe || fail "the replay under Wine failed"
replay linux "$LUMEN_LINUX_PLATFORMER" || fail "the replay on Linux failed"
diff -r "$work/linux" "$work/windows" || fail "the replays' pictures differ"
shot() { echo "$work/windows/frame-$1.png"; }
! cmp -s "$(shot "$walk")" "$(shot "$stop")" || fail "Right did not walk (frames $walk and $stop)"
! cmp -s "$(shot "$jump")" "$(shot "$air")" || fail "space did not jump (frames $jump and $air)"
