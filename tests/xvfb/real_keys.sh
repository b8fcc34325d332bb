#!/usr/bin/env bash
# Real keys in a real window: starts its own Xvfb, runs the platform test that
# opens "Lumenkit real keys", types into it with xdotool, and passes when the
# keys arrive in order. Usage: real_keys.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
tests="$build/platform_tests"
[ -x "$tests" ] || { echo "real_keys: $tests is not built" >&2; exit 1; }

work="$(mktemp -d)"
xvfb="" app=""
cleanup() {
  [ -n "$app" ] && kill "$app" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number when it is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=":$(head -1 "$work/display")"
[ "$DISPLAY" != ":" ] && xdpyinfo >/dev/null 2>&1 || { echo "real_keys: Xvfb did not start" >&2; cat "$work/xvfb.log" >&2; exit 1; }

unset SDL_VIDEODRIVER
# SDL's X11 driver leaves one libdbus allocation unfreed at exit; nothing of ours.
echo "leak:libdbus-1.so" >"$work/leaks.supp"
export LSAN_OPTIONS="suppressions=$work/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
LUMEN_REAL_DISPLAY=1 "$tests" --gtest_filter='RealDisplayTest.*' &
app=$!
wid="$(timeout 60 xdotool search --sync --onlyvisible --name '^Lumenkit real keys$' | head -1)"
[ -n "$wid" ] || { echo "real_keys: the window did not appear" >&2; exit 1; }
xdotool windowfocus --sync "$wid"
sleep 0.3  # let the program take the focus change before the first key
xdotool type --delay 30 abc
xdotool key --delay 30 Escape Return BackSpace Tab ctrl+a Left F12
xdotool mousemove --window "$wid" --sync 10 20 click 1
status=0
wait "$app" || status=$?
app=""
exit "$status"
