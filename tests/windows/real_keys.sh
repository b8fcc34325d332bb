#!/usr/bin/env bash
# Real keys through xdotool into the Wine window walk and jump: the first
# level played in Xvfb while the game records its input (Right held for 20
# frames, then space). The record then replays without a window under Wine
# and on Linux: the pictures are the same on both, the level scrolled while
# Right was held and the player is in the air after the space.
set -euo pipefail
# shellcheck source=../../scripts/xvfb.sh
. "$1/scripts/xvfb.sh"
# shellcheck source=wine.sh
. "$1/tests/windows/wine.sh"
work="$(mktemp -d)"
xvfb=""
# Wine's own processes go with its server; Xvfb after them.
# Each step may fail (nothing left to end) without stopping the others: an
# Xvfb left running would hold the caller's output open.
cleanup() {
  wineserver --kill 2>/dev/null || true
  [ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "real_keys: $1; the recording ends:" >&2
  tail -5 "$work/run.txt" >&2
  exit 1
}

# The recording is written line by line as the game plays, so each key is
# sent once the one before it shows there; every wait has a deadline.
recorded() { grep -Eq "$1" "$work/run.txt" 2>/dev/null; }
last_frame() { awk '/^sum / { frame = $2 } END { print frame + 0 }' "$work/run.txt"; }
# Waits until condition $2... holds, at most 60 s; fails saying $1 otherwise.
await() {
  local what=$1
  shift
  for _ in $(seq 600); do
    "$@" && return
    kill -0 "$app" 2>/dev/null || fail "the game ended before $what"
    sleep 0.1
  done
  fail "no $what within 60 s"
}
frames_past() { [ "$(last_frame)" -ge "$1" ]; }
ended() { ! kill -0 "$app" 2>/dev/null; }

game="$work/game"
game_folder "$game" 1-walk
start_xvfb "$work"
suppress_dbus_leak "$work"
# A Wine session left by the tests before runs without a display, and the
# game's window would open in it: this one starts afresh, in Xvfb.
wineserver --kill 2>/dev/null || true
(cd "$game" && LUMEN_RECORD="$work/run.txt" on_windows ./platformer.exe) &
app=$!
# The window is looked for once the game has shown its first picture in it.
await "start message" recorded '^sum 1 '
wid="$(xdotool search --onlyvisible --name '^Game$' | tail -1)"
[ -n "$wid" ] || fail "the window did not appear"
# Without a window manager the focus is given directly; --sync would wait for
# an event Wine need not send.
xdotool windowfocus "$wid"
xdotool key Return
await "Return" recorded ' (down|key) 13 '
xdotool keydown Right
await "Right" recorded ' down 39 '
await "walking" frames_past $(($(last_frame) + 20))
xdotool keyup Right
await "Right's release" recorded ' up 39$'
xdotool key space
await "space" recorded ' (down|key) 32 '
await "the jump" frames_past $(($(last_frame) + 8))
xdotool key Escape
await "the end of the game" ended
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
