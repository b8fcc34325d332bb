#!/usr/bin/env bash
# Checks that the committed demo files and solution scripts are exactly what
# the tools make from their sources today: the pictures from make_demo_art,
# the sounds from make_demo_sounds, the level files from the maps, the levels
# made in the editor from their recorded keys (tools/level/edits/), and each
# level's replay script from solve_level, which also proves the level
# winnable under the game's rules. The scripts' sum lines
# (tools/add_replay_sums.sh) are checked by replaying them, in the end-to-end
# tests, and left out here.
# Usage: check_demo_files.sh TOOLS_BUILD_DIR SOURCE_DIR PLATFORMER
set -euo pipefail
tools="$1"
source="$2"
platformer="$3"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$tools/make_demo_art" "$work/demo"
"$tools/make_demo_sounds" "$work/demo"
maps=()
for level in $(tail -n +2 "$source/demo/levels.txt"); do
  maps+=("$source/tools/level/maps/$(basename "$level" .txt).map")
done
"$tools/make_demo_levels" "$work/demo" "${maps[@]}"
diff -r "$work/demo" "$source/demo"

# The editor, typing each level's recorded keys into a new file, makes the
# same level as its map.
for keys in "$source"/tools/level/edits/*.script; do
  level="levels/$(basename "$keys" .script).txt"
  (cd "$work/demo" && rm "$level" &&
   SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy LUMEN_REPLAY="$keys" "$platformer" --edit "$level")
  diff "$work/demo/$level" "$source/demo/$level"
done

cd "$work/demo"
for level in levels/*.txt; do
  "$tools/solve_level" "$level" --script 2>/dev/null >"$work/solution"
  grep -v '^sum ' "$source/tests/e2e/solutions/$(basename "$level" .txt).script" | diff "$work/solution" -
done
echo "demo files and solutions are current"
