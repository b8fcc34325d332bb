#!/usr/bin/env bash
# A missing picture writes its line to the error log beside the game (its
# working folder), and the game goes on to the end of its replay (whose
# pictures, drawn without it, are not the script's).
set -euo pipefail
# shellcheck source=wine.sh
. "$1/tests/windows/wine.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
game="$work/game"
game_folder "$game" 1-walk
rm "$game/data/guy.jpg"
status=0
(cd "$game" && SDL_VIDEODRIVER=dummy XDG_STATE_HOME="$work/state" LUMEN_REPLAY_CHECK=0 \
  LUMEN_REPLAY="$1/tests/e2e/solutions/1-walk.script" on_windows ./platformer.exe) || status=$?
[ "$status" -eq 0 ] || { echo "error_log: the game ended with status $status" >&2; exit 1; }
expected="FILE NOT FOUND: The specified image file, data/guy.jpg, could not be found!"
grep -qxF "$expected" "$game/Lumenkit-error-log.txt" || {
  echo "error_log: no such line in the log beside the game:" >&2
  cat "$game/Lumenkit-error-log.txt" >&2
  exit 1
}
