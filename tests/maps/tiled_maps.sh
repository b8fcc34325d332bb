#!/usr/bin/env bash
# Our maps judged by Tiled itself, for every demo level:
#  - level -> our TMX -> Tiled's JSON (tiled --export-map) -> our reader gives
#    the same level file, byte for byte;
#  - our TMX rewritten in each layer encoding, saved again by Tiled as TMX
#    (which keeps the encoding), reads back to the same level;
#  - tmxrasterizer's picture of our TMX equals platformer --render's in every
#    cell whose tile picture is opaque.
# Tiled runs on Qt's offscreen platform: no display is needed.
# Usage: tiled_maps.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
source_dir="$(cd "$2" && pwd)"
game="$build/platformer"
[ -x "$game" ] || { echo "tiled_maps: $game is not built" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen SDL_VIDEODRIVER=dummy XDG_RUNTIME_DIR="$(mktemp -d)"
work="$(mktemp -d)"
trap 'rm -rf "$work" "$XDG_RUNTIME_DIR"' EXIT
fail() { echo "tiled_maps: $*" >&2; exit 1; }

# A copy of the demo's folder: the levels are converted inside it.
cp -r "$source_dir/demo" "$work/game"
cd "$work/game"
mkdir maps

same_level() {  # MAP LEVEL: the map imports to the level's very text
  "$game" --import "$1" "$1.txt" || fail "$1 does not import"
  cmp -s "$1.txt" "$2" || { diff "$1.txt" "$2" | head -5 >&2; fail "$1 does not read back as $2"; }
}

# A picture white on the cells whose tile picture is opaque, black elsewhere.
opaque_mask() {  # LEVEL OUT.png
  local level=$1 columns rows count draws=() row column index
  read -r columns rows < "$level"
  count=$(sed -n "$((rows + 2))p" "$level")
  local -a opaque
  while read -r picture letter; do
    [ "$(identify -format '%[opaque]' "$picture")" = true ] && opaque+=(1) || opaque+=(0)
  done < <(tail -n "$count" "$level")
  row=0
  while read -r -a cells; do
    for column in "${!cells[@]}"; do
      index=${cells[$column]}
      [ "${opaque[$index]}" = 1 ] &&
        draws+=(-draw "rectangle $((column * 24)),$((row * 24)) $((column * 24 + 23)),$((row * 24 + 23))")
    done
    row=$((row + 1))
  done < <(sed -n "2,$((rows + 1))p" "$level")
  convert -size "$((columns * 24))x$((rows * 24))" xc:black -fill white "${draws[@]}" "$2"
}

masked() {  # IN.png MASK.png OUT.png: the opaque cells only, on black
  convert "$1" -background black -alpha remove -alpha off "$2" -compose multiply -composite "$3"
}

levels=$(tail -n +2 levels.txt)
[ -n "$levels" ] || fail "no demo levels"
for level in $levels; do
  name=$(basename "$level" .txt)
  map="maps/$name.tmx"
  "$game" --export "$level" "$map" || fail "$level does not export"
  same_level "$map" "$level"

  tiled --export-map json "$map" "maps/$name-tiled.json" 2>/dev/null || fail "Tiled cannot export $map"
  same_level "maps/$name-tiled.json" "$level"

  for encoding in csv base64 zlib gzip; do
    input="$map"
    if [ "$encoding" != csv ]; then
      input="maps/$name-$encoding.tmx"
      python3 "$source_dir/tests/maps/recode_layer.py" "$map" "$input" "$encoding"
    fi
    tiled --export-map tmx "$input" "maps/$name-tiled-$encoding.tmx" 2>/dev/null || fail "Tiled cannot save $input"
    case $encoding in
      csv) expected='encoding="csv"' ;;
      base64) expected='encoding="base64">' ;;
      *) expected="compression=\"$encoding\"" ;;
    esac
    grep -q "$expected" "maps/$name-tiled-$encoding.tmx" || fail "Tiled did not keep the $encoding encoding"
    same_level "maps/$name-tiled-$encoding.tmx" "$level"
  done

  tmxrasterizer --hide-layer start "$map" "maps/$name-tiled.png" 2>/dev/null || fail "tmxrasterizer fails on $map"
  "$game" --render "$level" "maps/$name-ours.png" || fail "$level does not render"
  opaque_mask "$level" "maps/$name-mask.png"
  [ "$(convert "maps/$name-mask.png" -format '%[fx:mean>0]' info:)" = 1 ] || fail "$name has no opaque tile"
  masked "maps/$name-tiled.png" "maps/$name-mask.png" "maps/$name-tiled-opaque.png"
  masked "maps/$name-ours.png" "maps/$name-mask.png" "maps/$name-ours-opaque.png"
  differing=$(compare -metric AE "maps/$name-tiled-opaque.png" "maps/$name-ours-opaque.png" null: 2>&1 || true)
  [ "$differing" = 0 ] || fail "$name: $differing pixels of opaque tiles differ from Tiled's rendering"
  echo "$name: Tiled reads, writes and draws it as the game does"
done
