# SPDX-License-Identifier: MIT
# Sourced by the scripts that need a display of their own (tests/desktop/desktop_e2e.sh,
# scripts/desktop-screenshots, tests/gl/run_under_xvfb.sh): Xvfb, stopped however they end.
# A caller that starts the game sets game_pid; the exit trap kills it and the server.
xvfb_pid="" game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
}
trap cleanup EXIT INT TERM

# start_xvfb DIR [SCREEN]: Xvfb on a free display (it writes the display's number to DIR/display, its
# log to DIR/xvfb.log), its screen SCREEN (default 1024x1280x24, room for a 768 x 1024 window),
# DISPLAY set and exported. Returns 1 when no server came up within 10 s.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "${2:-1024x1280x24}" -nolisten tcp 3>"$1/display" 2>"$1/xvfb.log" &
  xvfb_pid=$!
  i=0
  while [ ! -s "$1/display" ] && [ $i -lt 100 ] && kill -0 "$xvfb_pid" 2>/dev/null; do
    sleep 0.1
    i=$((i + 1))
  done
  [ -s "$1/display" ] || return 1
  DISPLAY=":$(cat "$1/display")"
  export DISPLAY
}
