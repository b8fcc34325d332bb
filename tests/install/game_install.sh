#!/usr/bin/env bash
# Installs the game from BUILD into a temporary prefix and starts the
# installed command, headless, in an empty folder: it must play the installed
# demo (its first level shows) and end when Escape is pressed. The replay and
# snapshot paths are given relative to that folder, as a player would.
# usage: game_install.sh BUILD
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/prefix" --component game >/dev/null
mkdir "$work/elsewhere" "$work/elsewhere/shots"
cd "$work/elsewhere"
# A key dismisses the start message; Escape at frame 5 ends the game.
printf '1 5 key 32 32\n5 1 key 27 27\n' >run.txt
SDL_VIDEODRIVER=dummy LUMEN_REPLAY=run.txt LUMEN_SNAPSHOTS=shots:3 "$work/prefix/games/platformer"
[ -s shots/frame-3.png ] || { echo "the installed game showed no level" >&2; exit 1; }
