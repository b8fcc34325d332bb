#!/usr/bin/env bash
# Gives every demo solution script (tests/e2e/solutions/) the sums of its
# pictures, as the end-to-end tests play it: its level alone, in a copy of
# demo/ whose list holds only that level.
#   add_solution_sums.sh PLATFORMER
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
platformer="$(realpath "$1")"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for script in "$root"/tests/e2e/solutions/*.script; do
  level="$(basename "$script" .script)"
  rm -rf "$work/demo"
  cp -r "$root/demo" "$work/demo"
  printf '1\nlevels/%s.txt\n' "$level" >"$work/demo/levels.txt"
  (cd "$work/demo" && "$root/tools/add_replay_sums.sh" "$script" "$platformer")
done
