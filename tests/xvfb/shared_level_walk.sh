#!/usr/bin/env bash
# Held keys in every way of playing a level: starts its own Xvfb and plays
# one level made here from the list, with --level and with --play-link. In
# each, Right is held for a second; the floor's tiles have a red that counts
# the columns, so the tile under the player tells how far it walked. Passes
# when --level and --play-link walk as far as the list does, and the list
# walks further than the desktop's own slow repeat would take it.
# Usage: shared_level_walk.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$2/scripts/xvfb.sh"
game_binary="$build/platformer"
[ -x "$game_binary" ] || { echo "shared_level_walk: $game_binary is not built" >&2; exit 1; }

xvfb_session shared_level_walk

# Sixty columns; the player starts at column 1 on row 8 and stands on the
# floor (row 9), whose tile in column c is a wall of red 10 + 4c. The goal
# at column 58 lets the solver that checks links win it.
columns=60
cp -r "$2/demo/data" "$2/demo/tiles" "$work/"
for ((c = 0; c < columns; c++)); do convert -size 24x24 "xc:rgb($((10 + 4 * c)),200,100)" "PNG24:$work/tiles/c$c.png"; done
{
  echo "$columns 10"
  air_row() { local row="1"; for ((c = 1; c < columns - 1; c++)); do row+=" ${1:-0}"; done; echo "$row 1"; }
  for row in 0 1 2 3 4 5 6 7; do air_row; done
  row="1"; for ((c = 1; c < columns - 2; c++)); do row+=" 0"; done; echo "$row 2 1"
  row=""; for ((c = 0; c < columns; c++)); do row+="${row:+ }$((3 + c))"; done; echo "$row"
  echo "$((3 + columns))"
  printf 'tiles/air.png S\ntiles/stone.jpg W\ntiles/goal.png G\n'
  for ((c = 0; c < columns; c++)); do echo "tiles/c$c.png W"; done
} >"$work/level.txt"
printf '1\nlevel.txt\n' >"$work/levels.txt"
link="$(cd "$work" && "$game_binary" --link level.txt)" || fail "no link for the level"

start_xvfb "$work"
suppress_dbus_leak "$work"

# The floor's column under the player (the window's middle, 12 pixels below
# the player's feet).
column_under_player() {
  local red
  red="$(import -window root -crop "1x1+$((X + 320))+$((Y + 264))" +repage png:- | convert - -format '%[fx:int(255*r+0.5)]' info:)"
  echo $(((red - 10 + 2) / 4))
}

# Plays with the arguments, holds Right for a second, and prints the column
# walked to; Escape then ends the game, which must end with status 0.
walk() {
  (cd "$work" && exec "$game_binary" "$@") >"$work/game.log" 2>&1 &
  game=$!
  local wid
  wid="$(timeout 60 xdotool search --sync --onlyvisible --name '^Game$' | head -1)"
  [ -n "$wid" ] || fail "$*: the game window did not appear"
  xdotool windowfocus --sync "$wid"
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  sleep 1
  xdotool key Return
  sleep 0.5
  [ "$(column_under_player)" = 1 ] || fail "$*: the player does not stand on column 1"
  xdotool keydown Right
  sleep 1
  xdotool keyup Right
  sleep 0.3
  column_under_player
  xdotool key Escape
  local status=0
  wait "$game" || status=$?
  game=""
  [ "$status" -eq 0 ] || fail "$*: the game ended with status $status: $(cat "$work/game.log")"
}

list="$(walk)"
level="$(walk --level level.txt)"
linked="$(walk --play-link "$link")"
echo "shared_level_walk: a second of Right walked to column $list in the list, $level with --level, $linked with --play-link"
# The desktop's repeat (after 660 ms, 25 a second on Xvfb) reaches column 6;
# the kit's, about 28 steps of half a tile, column 15.
[ "$list" -ge 10 ] || fail "the list walked only to column $list"
for walked in "$level" "$linked"; do
  [ $((walked - list)) -le 3 ] && [ $((list - walked)) -le 3 ] || fail "walked to $walked, the list to $list"
done
