#!/bin/sh
# SPDX-License-Identifier: MIT
# Without a display wardrova says so in one line (pointing at the browser build and the headless
# driver) and exits with status 3 at once, before any sound starts: with nothing pointing at a
# display, with a video driver asked for that cannot start, and with SDL falling back to a driver
# that draws nowhere.
# usage: no_display.sh WARDROVA RESOURCES OUTDIR
set -u
wardrova=$1 resources=$2 out=$3

fail() { echo "FAILED: $*"; exit 1; }
rm -rf "$out" && mkdir -p "$out/home" || fail "cannot make $out"

# check NAME VAR=VALUE...: runs wardrova with only the given display variables set.
check() {
  name=$1
  shift
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME="$out/home" XDG_DATA_HOME="$out/home" \
    "$@" "$wardrova" --resources "$resources" --data-dir "$out/data" \
    >"$out/$name.out" 2>"$out/$name.err"
  status=$?
  [ "$status" -eq 3 ] || fail "$name: exit status $status, not 3 (stderr: $(cat "$out/$name.err"))"
  [ -s "$out/$name.out" ] && fail "$name: wrote to stdout: $(cat "$out/$name.out")"
  lines=$(grep -c 'wardrova:' "$out/$name.err")
  [ "$lines" -eq 1 ] || fail "$name: $lines lines of its own on stderr, not one: $(cat "$out/$name.err")"
  for part in 'no display' 'make serve' 'http://127.0.0.1:8000' 'wardrova-headless'; do
    grep -q "$part" "$out/$name.err" || fail "$name: the message does not say \"$part\""
  done
  grep -qi 'audio' "$out/$name.err" && fail "$name: sound was started: $(cat "$out/$name.err")"
  echo "$name: $(grep 'wardrova:' "$out/$name.err")"
}

check unset
check x11-asked SDL_VIDEODRIVER=x11
# A display named but not there: SDL tries the real drivers and falls back to "offscreen". Where a
# console display exists (KMSDRM on /dev/dri) SDL would really show the game there.
if [ -e /dev/dri ]; then
  echo "fallback: skipped (this machine has a console display)"
else
  check fallback DISPLAY=:32767
fi
echo "PASSED"
