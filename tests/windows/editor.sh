#!/usr/bin/env bash
# The editor under Wine makes each level of tools/level/edits/ from its
# recorded keys, as on Linux (tools/check_demo_files.sh), saving it three
# times on the way: the first save makes the file, the two after it replace
# it (a rename over an existing file, which Windows allows only when asked
# to). The last save must hold the demo's level, and nothing else may be left
# beside it: not even the temporary file a save killed halfway left before.
set -euo pipefail
# shellcheck source=wine.sh
. "$1/tests/windows/wine.sh"
headless_game

# Script $1 with a Ctrl+S before its events a third and two thirds of the way.
with_early_saves() {
  local events
  events=$(grep -cv '^#' "$1")
  awk -v first=$((events / 3)) -v second=$((2 * events / 3)) '
    !/^#/ && (++event == first || event == second) { print $1, $2, "key 83 19 ctrl" }
    { print }' "$1"
}

failed=0
for keys in "$1"/tools/level/edits/*.script; do
  name=$(basename "$keys" .script)
  level="levels/$name.txt"
  with_early_saves "$keys" >"$work/$name.script"
  rm "$game/$level"
  echo "half a level" >"$game/$level.saving-Ab12cD"
  status=0
  (cd "$game" && LUMEN_REPLAY="$work/$name.script" on_windows ./platformer.exe --edit "$level") \
    >"$work/$name.log" 2>&1 || status=$?
  left=$(find "$game/levels" -name "$name.txt?*")
  if [ "$status" -ne 0 ] || [ -n "$left" ] || ! diff "$game/$level" "$1/demo/$level" >&2; then
    echo "editor: $name: status $status${left:+, left beside it: $left}" >&2
    cat "$work/$name.log" >&2
    failed=1
  else
    echo "editor: $name saved three times, the same as the demo's"
  fi
done
exit $failed
