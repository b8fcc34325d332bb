#!/usr/bin/env bash
# Gives a replay script the pictures' checksums: replays SCRIPT with the
# program (run in the current folder, with its arguments), recording its
# input and a "sum" line per shown frame, then writes SCRIPT again with those
# sum lines in place (each before the events of its frame) and its own
# events and comments as they were. Old sum lines are replaced. The new
# script is replayed once more, and must then pass its own checks.
#   add_replay_sums.sh SCRIPT PROGRAM [ARGUMENTS...]
set -uo pipefail
script="$(realpath "$1")"
shift
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# run_replay SCRIPT PROGRAM [ARGUMENTS...]: headless, with a state folder of its own.
run_replay() {
  local replay="$1"
  shift
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 XDG_STATE_HOME="$work/state" \
    LUMEN_REPLAY="$replay" "$@" >/dev/null 2>"$work/stderr" </dev/null
}

LUMEN_RECORD="$work/recorded" LUMEN_REPLAY_CHECK=0 run_replay "$script" "$@"
# A program that did not run leaves the script as it was.
if [ ! -s "$work/recorded" ]; then
  echo "add_replay_sums: $* recorded nothing:" >&2
  cat "$work/stderr" >&2
  exit 1
fi
awk 'NR == FNR { if ($1 == "sum") { show[n] = $2; line[n++] = $0 }; next }
     function flush(upto) { while (i < n && show[i] + 0 <= upto) print line[i++] }
     $1 == "sum" { next }
     $1 ~ /^[0-9]+$/ { flush($1 + 0) }
     { print }
     END { flush(2 ^ 62) }' "$work/recorded" "$script" >"$work/with-sums"
cp "$work/with-sums" "$script"
run_replay "$script" "$@"
status=$?
if [ "$status" -eq 4 ]; then
  echo "add_replay_sums: $script does not replay its own pictures:" >&2
  cat "$work/stderr" >&2
  exit 1
fi
echo "$script: $(grep -c '^sum ' "$script") sums"
