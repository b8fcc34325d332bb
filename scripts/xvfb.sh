# Sourced by scripts that need a real X display.
#   start_xvfb WORKDIR [WxHxDEPTH]
#                        starts a private Xvfb on a free display (1024x768x24
#                        unless given), sets $xvfb to its pid and exports
#                        DISPLAY; the caller kills $xvfb. The user's state
#                        folder becomes WORKDIR/state, so a game played
#                        there keeps no progress in the real one.
#   xvfb_session NAME    makes $work, a temporary folder removed at exit
#                        together with every background job still running
#                        (Xvfb and the program under test), and `fail TEXT`,
#                        which says "NAME: TEXT" on standard error and exits 1.
#   suppress_dbus_leak WORKDIR
#                        SDL's X11 driver leaves one libdbus allocation unfreed
#                        at exit; sanitized programs under X would report it.

start_xvfb() {
  local work="$1" screen="${2:-1024x768x24}"
  # Xvfb picks a free display and writes its number when it is ready.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -1 "$work/display")"
  if [ "$DISPLAY" = ":" ] || ! xdpyinfo >/dev/null 2>&1; then
    echo "Xvfb did not start:" >&2
    cat "$work/xvfb.log" >&2
    return 1
  fi
  unset SDL_VIDEODRIVER
  export XDG_STATE_HOME="$work/state"
}

suppress_dbus_leak() {
  echo "leak:libdbus-1.so" >"$1/leaks.supp"
  export LSAN_OPTIONS="suppressions=$1/leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

xvfb_session() {
  session_name="$1"
  work="$(mktemp -d)"
  xvfb=""
  trap end_xvfb_session EXIT
}

end_xvfb_session() {
  local running
  running="$(jobs -p)"
  # shellcheck disable=SC2086 # one pid a word
  [ -z "$running" ] || kill $running 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}

fail() {
  echo "$session_name: $*" >&2
  exit 1
}
