#!/usr/bin/env bash
# Runs one example in a fresh folder, driven by its input script:
#   run_example.sh ENDING PROGRAM SCRIPT [ARGUMENTS...]
# ENDING is how the example must end once the script is used up:
#   closing  waiting for the closing click, after the console asked for it
#   waiting  waiting for other input (status 3 from the finished replay)
#   ended    by itself, with status 0
# In every case the kit must have logged no failure.
set -uo pipefail
ending="$1" program="$2" script="$3"
shift 3
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cd "$work"
# A cross-built example runs in the emulator LUMEN_EMULATOR names (Wine).
LUMEN_REPLAY="$script" ${LUMEN_EMULATOR:-} "$program" "$@" </dev/null >stdout.txt 2>stderr.txt
status=$?
cat stdout.txt stderr.txt

fail() {
  echo "run_example: $(basename "$program"): $1" >&2
  exit 1
}
prompt="Click mouse in the graphics window to finish execution."
case "$ending" in
  closing) [ "$status" -eq 3 ] && grep -qxF "$prompt" stdout.txt || fail "status $status; expected the closing click" ;;
  waiting) [ "$status" -eq 3 ] && ! grep -qF "$prompt" stdout.txt || fail "status $status; expected a wait for input" ;;
  ended) [ "$status" -eq 0 ] || fail "status $status; expected 0" ;;
  *) fail "unknown ending $ending" ;;
esac
if [ -e Lumenkit-error-log.txt ]; then
  cat Lumenkit-error-log.txt >&2
  fail "the kit logged failures"
fi
