# Sourced by the Windows tests: Wine quiet, in the prefix under build/windows
# that run.sh made, never asking to install Mono or Gecko, and without its
# ALSA driver (the machines running the tests have no sound card: the game's
# sound is mixed for no device either way, without ALSA's complaints).
#   on_windows PROGRAM [ARGUMENTS...]   runs a Windows program under Wine
#   game_folder DIR LEVEL               the staged game in DIR, playing only
#                                       LEVEL (for example "1-walk")
#   windows_folder VARIABLE             the Linux path of the folder that
#                                       %VARIABLE% names for Windows programs
#   headless_game                       the staged game in $game inside $work,
#                                       a folder removed at exit, played
#                                       without a window or a sound device
export WINEPREFIX="$LUMEN_WINE_PREFIX"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winealsa.drv="

on_windows() {
  wine "$@"
}

windows_folder() {
  winepath -u "$(wine cmd /c "echo %$1%" | tr -d '\r')"
}

game_folder() {
  cp -r "$LUMEN_WINDOWS_GAME" "$1"
  printf '1\nlevels/%s.txt\n' "$2" >"$1/levels.txt"
}

headless_game() {
  work="$(mktemp -d)"
  trap 'rm -rf "$work"' EXIT
  export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_STATE_HOME="$work/state"
  game="$work/game"
  cp -r "$LUMEN_WINDOWS_GAME" "$game"
}
