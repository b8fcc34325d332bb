#!/usr/bin/env bash
# Held keys in a real window: starts its own Xvfb and plays a level made here
# with the demo's pictures. Holds "l" and taps space while holding it to get
# over a two-tile wall to the goal, keeps "l" held through the goal, and
# passes when "You Won!" is still up half a second later (and after the
# release); a fresh press then brings the ending, and another ends the game
# with status 0. Leaves the screenshot in SHOT_DIR when that is set.
# Usage: held_keys.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$2/scripts/xvfb.sh"
game_binary="$build/platformer"
[ -x "$game_binary" ] || { echo "held_keys: $game_binary is not built" >&2; exit 1; }

xvfb_session held_keys
area=""
fail() {
  [ -n "${SHOT_DIR:-}" ] && [ -n "$area" ] && import -window root -crop "$area" +repage "$SHOT_DIR/failure.png"
  echo "held_keys: $*" >&2
  exit 1
}

# The player starts at column 1 and stands on the bottom row; the wall at
# column 6 is two tiles high, and the ground behind it is all goal.
cp -r "$2/demo/data" "$2/demo/tiles" "$work/"
{
  echo "12 10"
  for row in 0 1 2 3 4 5 6; do echo "1 0 0 0 0 0 0 0 0 0 0 1"; done
  echo "1 0 0 0 0 0 1 0 0 0 0 1"
  echo "1 0 0 0 0 0 1 2 2 2 2 1"
  echo "1 1 1 1 1 1 1 1 1 1 1 1"
  printf '3\ntiles/air.png S\ntiles/stone.jpg W\ntiles/goal.png G\n'
} >"$work/level.txt"
printf '1\nlevel.txt\n' >"$work/levels.txt"

start_xvfb "$work"
suppress_dbus_leak "$work"
(cd "$work" && exec "$game_binary") >"$work/game.log" 2>&1 &
game=$!
wid="$(timeout 60 xdotool search --sync --onlyvisible --name '^Game$' | head -1)"
[ -n "$wid" ] || fail "the game window did not appear"
xdotool windowfocus --sync "$wid"
eval "$(xdotool getwindowgeometry --shell "$wid")"
area="640x480+$X+$Y"

shoot() { import -window root -crop "$area" +repage "$1"; }
# A message screen is black in its top-left corner, where play shows the sky.
message_up() {
  local corner
  corner="$(import -window root -crop "$area" +repage png:- | convert - -crop 1x1+4+4 -format '%[fx:int(255*maxima)]' info:)"
  [ "$corner" = "0" ]
}

sleep 1
message_up || fail "no start message"
xdotool key Return
sleep 0.5
message_up && fail "the start message did not go"
# Six steps slower: frames of 64 ms, which a busy machine still keeps, and
# held keys slowed alike, so the walk meets the jump as at full speed.
for _ in 1 2 3 4 5 6; do xdotool key minus; sleep 0.2; done

xdotool keydown l
sleep 3                        # walks up to the wall and stays there
message_up && fail "won without jumping"
# A jump clears the wall when the walk's repeats fall right, about every
# other try (bumping into a wall undoes the frame's rise): taps of space,
# each a fresh press while l is held, until one does.
for _ in $(seq 20); do
  xdotool keydown space
  sleep 0.1
  xdotool keyup space
  sleep 0.6
  message_up && break
done
message_up || { xdotool keyup l; fail "the goal behind the wall was not reached"; }
sleep 0.5                      # l still held
message_up || { xdotool keyup l; fail "a held key dismissed \"You Won!\""; }
[ -n "${SHOT_DIR:-}" ] && shoot "$SHOT_DIR/held-through-goal.png"
xdotool keyup l
sleep 0.3
message_up || fail "releasing the key dismissed \"You Won!\""
xdotool key Return
sleep 0.5
message_up || fail "no ending after the list's last level"
xdotool key Return
status=0
for _ in $(seq 100); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || fail "the game ended with status $status: $(cat "$work/game.log")"
echo "held_keys: walked and jumped over the wall; \"You Won!\" stayed while the key was held"
