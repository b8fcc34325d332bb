#!/usr/bin/env bash
# Real keys in a real window: starts its own Xvfb, runs the platform test that
# opens "Lumenkit real keys" (unscaled, so exactly the size and place it asks
# for), types into it with xdotool, and passes when the keys arrive in order.
# Usage: real_keys.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source "$2/scripts/xvfb.sh"
tests="$build/platform_tests"
[ -x "$tests" ] || { echo "real_keys: $tests is not built" >&2; exit 1; }

xvfb_session real_keys

start_xvfb "$work"
suppress_dbus_leak "$work"
LUMEN_REAL_DISPLAY=1 "$tests" --gtest_filter='RealDisplayTest.*' &
app=$!
wid="$(timeout 60 xdotool search --sync --onlyvisible --name '^Lumenkit real keys$' | head -1)"
[ -n "$wid" ] || { echo "real_keys: the window did not appear" >&2; exit 1; }
# Unscaled: exactly the drawing area asked for, where it was asked for.
eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$X,$Y ${WIDTH}x$HEIGHT" = "0,0 200x100" ] || { echo "real_keys: the window is ${WIDTH}x$HEIGHT at $X,$Y" >&2; exit 1; }
xdotool windowfocus --sync "$wid"
sleep 0.3  # let the program take the focus change before the first key
xdotool type --delay 30 abc
xdotool key --delay 30 Escape Return BackSpace Tab ctrl+a Left F12
xdotool mousemove --window "$wid" --sync 10 20 click 1
status=0
wait "$app" || status=$?
app=""
exit "$status"
