#!/usr/bin/env bash
# The demo's solution replays give byte-identical pictures under Wine and on
# Linux: each level played alone by its script, without a window, snapshots
# of every tenth shown frame and of the last compared file by file, and the
# same exit status.
set -euo pipefail
# shellcheck source=wine.sh
. "$1/tests/windows/wine.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy XDG_STATE_HOME="$work/state"

# Plays level $1 by script $2 in a fresh folder as system $3 with program
# $4..., the snapshots of shows $shows going to $work/$1-$3; prints the status.
play() {
  local level=$1 script=$2 system=$3 status=0
  shift 3
  rm -rf "$work/play"
  game_folder "$work/play" "$level"
  mkdir -p "$work/$level-$system"
  (cd "$work/play" && LUMEN_REPLAY="$script" LUMEN_SNAPSHOTS="$work/$level-$system:$shows" "$@") \
    >"$work/$level-$system.log" 2>&1 || status=$?
  echo "$status"
}

failed=0
for script in "$1"/tests/e2e/solutions/*.script; do
  level=$(basename "$script" .script)
  last=$(awk '!/^#/ { show = $1 } END { print show }' "$script")
  shows="$(seq -s, 1 10 "$last"),$last"
  windows=$(play "$level" "$script" windows on_windows ./platformer.exe)
  linux=$(play "$level" "$script" linux "$LUMEN_LINUX_PLATFORMER")
  count=$(find "$work/$level-linux" -name '*.png' | wc -l)
  if [ "$windows" != "$linux" ] || [ "$count" -lt 2 ] ||
     ! diff -r "$work/$level-linux" "$work/$level-windows" >/dev/null; then
    echo "solutions: $level differs (status $windows under Wine, $linux on Linux)" >&2
    diff -rq "$work/$level-linux" "$work/$level-windows" >&2 || true
    cat "$work/$level-windows.log" >&2
    failed=1
  else
    echo "solutions: $level: $count pictures the same"
  fi
done
exit $failed
