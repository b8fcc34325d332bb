#!/usr/bin/env bash
# The game in a real X server with no window manager, on a 1920 by 1080
# screen: it asks for whole-number scaling, so its window opens twice 640 by
# 480 and wholly on the screen, every 2 by 2 block one colour; the last two
# columns and rows (the screen's last column and row, which the buffer never
# reaches) are black; made larger, the same picture sits centred on black; and
# F11, which no window manager carries out here, leaves that picture where it
# is, centred in the window's real size.
# Usage: scaled_window.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1"
source "$2/scripts/xvfb.sh"
game="$(cd "$build" && pwd)/platformer"
[ -x "$game" ] || { echo "scaled_window: $game is not built" >&2; exit 1; }

xvfb_session scaled_window

start_xvfb "$work" 1920x1080x24
suppress_dbus_leak "$work"
(cd "$2/demo" && LUMEN_TIMING_LOG="$work/timing.log" exec "$game") &
app=$!
wid="$(timeout 60 xdotool search --sync --onlyvisible --pid "$app" | head -1)"
[ -n "$wid" ] || fail "the window did not appear"
# The start message is frame 1.
for _ in $(seq 600); do grep -q '^show .* 1$' "$work/timing.log" 2>/dev/null && break; sleep 0.1; done
sleep 0.2

eval "$(xdotool getwindowgeometry --shell "$wid")"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1920 ] && [ $((Y + HEIGHT)) -le 1080 ] \
  || fail "the window at $X,$Y ($WIDTH by $HEIGHT) is not wholly on the screen"
import -window "$wid" "$work/scaled.png"
[ "$(identify -format '%wx%h' "$work/scaled.png")" = 1280x960 ] || fail "the window is $(identify -format "%wx%h" "$work/scaled.png"), not 1280x960"
convert "$work/scaled.png" -sample 50% -sample 200% "$work/blocks.png"
difference="$(compare -metric AE "$work/scaled.png" "$work/blocks.png" null: 2>&1 || true)"
[ "$difference" = 0 ] || fail "$difference pixels differ from whole 2 by 2 blocks"
for edge in 2x960+1278+0 1280x2+0+958; do
  lit="$(convert "$work/scaled.png" -crop "$edge" +repage -format '%[fx:maxima]' info:)"
  [ "$lit" = 0 ] || fail "the edge $edge is not black"
done
lit="$(convert "$work/scaled.png" -format '%[fx:mean>0.001]' info:)"
[ "$lit" = 1 ] || fail "the picture is black"

xdotool windowsize --sync "$wid" 1400 1000
sleep 0.5
import -window "$wid" "$work/larger.png"
[ "$(identify -format '%wx%h' "$work/larger.png")" = 1400x1000 ] || fail "the window was not resized"
convert "$work/larger.png" -crop 1280x960+60+20 +repage "$work/centre.png"
difference="$(compare -metric AE "$work/scaled.png" "$work/centre.png" null: 2>&1 || true)"
[ "$difference" = 0 ] || fail "the centred picture differs in $difference pixels"
border="$(convert "$work/larger.png" -fill black -draw 'rectangle 60,20 1339,979' -format '%[fx:maxima]' info:)"
[ "$border" = 0 ] || fail "the border is not black"

# What the screen shows of the window, and that it is the picture centred on black as before.
expect_as_before() {
  eval "$(xdotool getwindowgeometry --shell "$wid")"
  [ "${WIDTH}x${HEIGHT}" = 1400x1000 ] || fail "$1: the window is ${WIDTH}x${HEIGHT}"
  import -window root -crop "1400x1000+$X+$Y" +repage "$work/shown.png"
  difference="$(compare -metric AE "$work/larger.png" "$work/shown.png" null: 2>&1 || true)"
  [ "$difference" = 0 ] || fail "$1: $difference pixels differ from the centred picture"
}
xdotool windowfocus --sync "$wid"
for toggle in "into fullscreen" "out of fullscreen"; do
  xdotool key F11
  sleep 0.5
  expect_as_before "F11 $toggle"
done
echo "scaled_window: scaled to fit and on the screen, whole 2 by 2 blocks, centred on black after resizing and after F11 without a window manager"
