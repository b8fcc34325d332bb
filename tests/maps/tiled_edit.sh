#!/usr/bin/env bash
# The editor saving maps that Tiled itself wrote, judged by Tiled: for a CSV
# map with its tileset embedded, a zlib map with its tileset in a TSX file
# and a JSON map, `platformer --edit` paints one cell and saves (Ctrl+S);
# then Tiled reads the saved map, and its export of it equals its export of
# the map before in everything but that cell; the layer keeps its encoding,
# and `platformer --check` reads the map.
# Tiled runs on Qt's offscreen platform: no display is needed.
# Usage: tiled_edit.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source_dir="$(cd "$2" && pwd)"
game="$build/platformer"
[ -x "$game" ] || { echo "tiled_edit: $game is not built" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR="$(mktemp -d)"
work="$(mktemp -d)"
trap 'rm -rf "$work" "$XDG_RUNTIME_DIR"' EXIT
export XDG_STATE_HOME="$work/state"
fail() { echo "tiled_edit: $*" >&2; exit 1; }

cp -r "$source_dir/demo" "$work/game"
cd "$work/game"
mkdir maps
level=levels/1-walk.txt
columns=$(head -1 "$level" | cut -d' ' -f1)
# Tile 4, two cells right of the start cell (1, 8) and two up: cell (3, 6), gid 5.
cat >"$work/keys.script" <<'KEYS'
2 1 key 52 52
3 1 key 39 -1
4 1 key 39 -1
5 1 key 38 -1
6 1 key 38 -1
7 1 key 32 32
8 1 key 83 19 ctrl
9 1 key 27 27
KEYS
edited_cell=$((6 * columns + 3))

"$game" --export "$level" maps/ours.tmx || fail "$level does not export"
"$game" --export "$level" maps/ours-tsx.tmx --tileset || fail "$level does not export with a TSX tileset"
python3 "$source_dir/tests/maps/recode_layer.py" maps/ours-tsx.tmx maps/ours-zlib.tmx zlib
tiled --export-map tmx maps/ours.tmx maps/csv.tmx 2>/dev/null || fail "Tiled cannot save the CSV map"
tiled --export-map tmx maps/ours-zlib.tmx maps/zlib.tmx 2>/dev/null || fail "Tiled cannot save the zlib map"
tiled --export-map json maps/ours.tmx maps/tiled.json 2>/dev/null || fail "Tiled cannot save the JSON map"
grep -q 'encoding="csv"' maps/csv.tmx || fail "Tiled did not write CSV"
grep -q 'compression="zlib"' maps/zlib.tmx || fail "Tiled did not write zlib"
grep -q 'source="ours-tsx.tsx"' maps/zlib.tmx || fail "Tiled did not keep the TSX tileset"

for map in maps/csv.tmx maps/zlib.tmx maps/tiled.json; do
  tiled --export-map json "$map" "$map.before.json" 2>/dev/null || fail "Tiled cannot read $map"
  cp "$map" "$map.before"
  LUMEN_REPLAY="$work/keys.script" "$game" --edit "$map" >"$work/edit.log" 2>&1 ||
    { cat "$work/edit.log" >&2; fail "the editor fails on $map"; }
  cmp -s "$map" "$map.before" && fail "the editor did not save $map"
  [ -z "$(find maps -name "$(basename "$map").?*" ! -name '*.before*')" ] || fail "a temporary file is left beside $map"
  tiled --export-map json "$map" "$map.after.json" 2>/dev/null || fail "Tiled cannot read the saved $map"
  python3 "$source_dir/tests/maps/same_map.py" "$map.before.json" "$map.after.json" "$edited_cell=5" ||
    fail "Tiled reads the saved $map otherwise than edited"
  "$game" --check "$map" >"$work/check.log" 2>&1 || { cat "$work/check.log" >&2; fail "--check refuses the saved $map"; }
  echo "tiled_edit: $map saved by the editor, read back by Tiled with the one cell edited"
done
grep -q 'compression="zlib"' maps/zlib.tmx || fail "the saved map lost its zlib compression"
grep -q 'source="ours-tsx.tsx"' maps/zlib.tmx || fail "the saved map lost its TSX tileset"
grep -q 'encoding="csv"' maps/csv.tmx || fail "the saved map lost its CSV encoding"
