#!/usr/bin/env bash
# The speed keys in a real window, where frames are paced: starts its own
# Xvfb and replays a run that presses "-" twice, then "=" twice, snapshotting
# frames before and after. The times the snapshots were written give the
# frame period at each speed. Usage: speed_keys.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source "$2/scripts/xvfb.sh"
game_binary="$build/platformer"
[ -x "$game_binary" ] || { echo "speed_keys: $game_binary is not built" >&2; exit 1; }

xvfb_session speed_keys

cp -r "$2/demo/data" "$2/demo/tiles" "$work/"
{
  echo "3 10"
  for row in 0 1 2 3 4 5 6 7 8; do echo "0 0 0"; done
  echo "1 1 1"
  printf '2\ntiles/air.png S\ntiles/stone.jpg W\n'
} >"$work/level.txt"
printf '1\nlevel.txt\n' >"$work/levels.txt"

# Each stretch measured: from its first to its last snapshot, 60 frames. It
# starts four steps slower (frames of 41 ms at 60 Hz), so that a busy machine
# still draws each frame within its period.
stretches=(40 130 220)
{
  echo "1 2 char 32"
  for show in 10 11 12 13; do echo "$show 1 char 45"; done
  echo "110 1 char 45"; echo "111 1 char 45"   # "-" twice
  echo "200 1 char 61"; echo "201 1 char 61"   # "=" twice
  echo "300 1 char 27"
  echo "100000 1 move 0 0"
} >"$work/script.txt"
shows=""
for first in "${stretches[@]}"; do shows="$shows${shows:+,}$first,$((first + 60))"; done

start_xvfb "$work"
suppress_dbus_leak "$work"
mkdir "$work/shots"
(cd "$work" && LUMEN_REPLAY="$work/script.txt" LUMEN_SNAPSHOTS="$work/shots:$shows" \
  timeout 120 "$game_binary") >"$work/game.log" 2>&1 || fail "the game failed: $(cat "$work/game.log")"

written() { date -r "$work/shots/frame-$1.png" +%s.%N; }
# The period of the 60 frames from the given one, in milliseconds.
period() { awk -v a="$(written "$1")" -v b="$(written $(($1 + 60)))" 'BEGIN { printf "%.3f", (b - a) * 1000 / 60 }'; }
base="$(period "${stretches[0]}")"
echo "speed_keys: frames ${stretches[0]} to $((stretches[0] + 60)): $base ms a frame"
status=0
previous="$base"
# Each stretch against the one before: "-" twice must lengthen the frames
# (1.5625 times), "=" twice shorten them again (0.64 times). The bounds are
# wide, as a busy machine stretches frames; a speed key that changed nothing
# still fails them.
check() {  # stretch, expected ratio, least, most
  local measured
  measured="$(period "$1")"
  awk -v m="$measured" -v b="$previous" -v first="$1" -v e="$2" -v least="$3" -v most="$4" 'BEGIN {
    r = m / b
    printf "speed_keys: frames %d to %d: %s ms a frame, %.3f times the stretch before (expected %s)\n", first, first + 60, m, r, e
    exit (r < least || r > most) }' || status=1
  previous="$measured"
}
check "${stretches[1]}" 1.5625 1.3 2.5
check "${stretches[2]}" 0.64 0.4 0.8
exit "$status"
