#!/usr/bin/env bash
# A missing picture writes its line to the error log beside the game (its
# working folder), and the game goes on to the end of its replay (whose
# pictures, drawn without it, are not the script's). When a folder stands in
# the log's place, the line goes to %LOCALAPPDATA%\lumenkit instead.
set -euo pipefail
# shellcheck source=wine.sh
. "$1/tests/windows/wine.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
game="$work/game"
game_folder "$game" 1-walk
rm "$game/data/guy.jpg"
expected="FILE NOT FOUND: The specified image file, data/guy.jpg, could not be found!"

# Plays the replay; the log named $1 must hold the line.
play_and_find_line_in() {
  local status=0
  (cd "$game" && SDL_VIDEODRIVER=dummy LUMEN_REPLAY_CHECK=0 \
    LUMEN_REPLAY="$2/tests/e2e/solutions/1-walk.script" on_windows ./platformer.exe) || status=$?
  [ "$status" -eq 0 ] || { echo "error_log: the game ended with status $status" >&2; exit 1; }
  grep -qxF "$expected" "$1" || {
    echo "error_log: no such line in $1:" >&2
    cat "$1" >&2
    exit 1
  }
}

play_and_find_line_in "$game/Lumenkit-error-log.txt" "$1"
rm "$game/Lumenkit-error-log.txt"
mkdir "$game/Lumenkit-error-log.txt"
fallback="$(windows_folder LOCALAPPDATA)/lumenkit/Lumenkit-error-log.txt"
rm -f "$fallback"
play_and_find_line_in "$fallback" "$1"
