#!/usr/bin/env bash
# Progress kept under Wine: a run that wins the first of two levels records
# level 2 in %LOCALAPPDATA%\lumen-platformer\progress.txt, keyed by the list's
# path with its drive letter; the next run's start message offers to continue
# there, and "c" plays level 2: the picture of level 2 started alone on Linux,
# not level 1's.
set -euo pipefail
# shellcheck source=wine.sh
. "$1/tests/windows/wine.sh"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_STATE_HOME="$work/state"
unset LUMEN_REPLAY_CHECK
fail() {
  echo "progress: $1" >&2
  exit 1
}

game="$work/game"
cp -r "$LUMEN_WINDOWS_GAME" "$game"
printf '2\nlevels/1-walk.txt\nlevels/2-jump.txt\n' >"$game/levels.txt"
progress="$(windows_folder LOCALAPPDATA)/lumen-platformer/progress.txt"
rm -f "$progress"

# Plays the game in folder $2 under command $3... with the replay $4 (run $1),
# snapshots at frames 1 and 5 going to $work/$1.
play() {
  local name=$1 folder=$2 replay=$3
  shift 3
  local status=0
  (cd "$folder" && LUMEN_REPLAY="$replay" LUMEN_SNAPSHOTS="$work/$name:1,5" "$@") >"$work/$name.log" 2>&1 ||
    status=$?
  [ "$status" -eq 0 ] || { cat "$work/$name.log" >&2; fail "the run $name ended with status $status"; }
}
shot() { echo "$work/$1/frame-$2.png"; }

# The solution of level 1 wins it, goes on with Return and ends with Escape on
# level 2's start message; its sums, made with level 1 alone, end otherwise.
export LUMEN_REPLAY_CHECK=0
play first "$game" "$1/tests/e2e/solutions/1-walk.script" on_windows ./platformer.exe
unset LUMEN_REPLAY_CHECK
expected="$(printf '2\t%s' "$(winepath -w "$game/levels.txt" | tr -d '\r')")"
[ -f "$progress" ] || fail "no progress file $progress"
[ "$(cat "$progress")" = "$expected" ] || fail "the progress file reads \"$(cat "$progress")\", not \"$expected\""

# "c" on the start message, a few frames of play, Escape.
printf '1 2 char 99\n6 1 key 27 27\n' >"$work/continue.txt"
play second "$game" "$work/continue.txt" on_windows ./platformer.exe
! cmp -s "$(shot first 1)" "$(shot second 1)" || fail "the second run's start message offers nothing"
! cmp -s "$(shot first 5)" "$(shot second 5)" || fail "c played level 1 again"

alone="$work/alone"
cp -r "$LUMEN_WINDOWS_GAME" "$alone"
printf '1\nlevels/2-jump.txt\n' >"$alone/levels.txt"
printf '1 2 key 13 13\n6 1 key 27 27\n' >"$work/start.txt"
play level2 "$alone" "$work/start.txt" "$LUMEN_LINUX_PLATFORMER"
cmp -s "$(shot level2 5)" "$(shot second 5)" || fail "c did not play level 2"
