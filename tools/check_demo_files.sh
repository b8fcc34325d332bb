#!/usr/bin/env bash
# Checks that the committed demo files and solution scripts are exactly what
# the tools make from their sources today: the pictures from make_demo_art,
# the level files from the maps, and each level's replay script from
# solve_level, which also proves the level winnable under the game's rules.
# The scripts' sum lines (tools/add_replay_sums.sh) are checked by replaying
# them, in the end-to-end tests, and left out here.
# Usage: check_demo_files.sh TOOLS_BUILD_DIR SOURCE_DIR
set -euo pipefail
tools="$1"
source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

"$tools/make_demo_art" "$work/demo"
maps=()
for level in $(tail -n +2 "$source/demo/levels.txt"); do
  maps+=("$source/tools/level/maps/$(basename "$level" .txt).map")
done
"$tools/make_demo_levels" "$work/demo" "${maps[@]}"
diff -r "$work/demo" "$source/demo"

cd "$work/demo"
for level in levels/*.txt; do
  "$tools/solve_level" "$level" --script 2>/dev/null >"$work/solution"
  grep -v '^sum ' "$source/tests/e2e/solutions/$(basename "$level" .txt).script" | diff "$work/solution" -
done
echo "demo files and solutions are current"
