#!/usr/bin/env bash
# The demo's solution replays show under Wine the pictures they show on Linux:
# each level played alone by its script, without a window, checks every
# shown frame against the script's sum lines (made from the Linux build's
# pictures) and must end the game as on Linux, with status 0; a differing
# picture ends it with status 4 at its frame.
set -euo pipefail
# shellcheck source=wine.sh
. "$1/tests/windows/wine.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy XDG_STATE_HOME="$work/state"
unset LUMEN_REPLAY_CHECK

failed=0
for script in "$1"/tests/e2e/solutions/*.script; do
  level=$(basename "$script" .script)
  sums=$(grep -c '^sum ' "$script" || true)
  rm -rf "$work/play"
  game_folder "$work/play" "$level"
  status=0
  (cd "$work/play" && LUMEN_REPLAY="$script" on_windows ./platformer.exe) >"$work/$level.log" 2>&1 || status=$?
  if [ "$sums" -eq 0 ] || [ "$status" -ne 0 ]; then
    echo "solutions: $level: status $status under Wine, $sums sums in its script" >&2
    cat "$work/$level.log" >&2
    failed=1
  else
    echo "solutions: $level: $sums frames as on Linux"
  fi
done
exit $failed
