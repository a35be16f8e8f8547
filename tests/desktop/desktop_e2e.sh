#!/bin/sh
# SPDX-License-Identifier: MIT
# End to end: the real wardrova window under Xvfb, played with xdotool (play, start, first princess)
# and captured; the capture must match the headless driver's picture of the same state, with the
# camera badge over it. The key P and a click on the badge each save a photo: the princess without
# the badge and without the room's own buttons. Left alone on the splash, the main menu (its rings
# turning) and in the room, the process's CPU time is reported (a figure, not a check: the host
# waits for input while the game rests).
# usage: desktop_e2e.sh WARDROVA WARDROVA_HEADLESS RESOURCES OUTDIR [RENDERER]
# RENDERER (gl or cpu) is passed as --renderer; without it the game's default draws.
# Exit 77 (skipped) when the X tools are missing or no X server can be started.
set -u
wardrova=$1 headless=$2 resources=$3 out=$4
renderer_option=""
[ $# -ge 5 ] && renderer_option="--renderer=$5"

skip() { echo "SKIPPED: $*"; exit 77; }
fail() { echo "FAILED: $*"; [ -f "$out/wardrova.log" ] && tail -n 20 "$out/wardrova.log"; exit 1; }

for tool in Xvfb xdotool import compare; do
  command -v "$tool" >/dev/null 2>&1 || skip "$tool is not installed (scripts/install-deps installs xvfb, xdotool and imagemagick)"
done
[ -d "$resources" ] || fail "no resource pack at $resources (build the resources target)"

rm -rf "$out" && mkdir -p "$out/home" "$out/data" || fail "cannot make $out"
# Xvfb picks a free display; the game and the server are stopped on exit.
. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb "$out" || skip "no X server could be started (see $out/xvfb.log)"

# idle WHAT: the share of one core wardrova used over 3 s without input (user + system time).
idle() {
  ticks() { awk '{ print $14 + $15 }' "/proc/$game_pid/stat"; }
  before=$(ticks)
  sleep 3
  used=$(($(ticks) - before))
  awk -v used="$used" -v hz="$(getconf CLK_TCK)" -v what="$1" \
    'BEGIN { printf "desktop idle, %s: %.1f %% of a core over 3 s\n", what, used * 100 / (hz * 3) }' |
    tee -a "$out/idle.txt"
}

# Design point (x, y up from the bottom) -> window pixel in the 768 x 1024 window.
click() { xdotool mousemove --window "$window" "$1" $((1024 - $2)) click 1 || fail "xdotool click $1 $2"; }

HOME="$out/home" XDG_DATA_HOME="$out/home/.local/share" XDG_PICTURES_DIR="$out/pictures" \
  SDL_AUDIODRIVER=dummy \
  "$wardrova" --resources "$resources" --data-dir "$out/data" --no-ads --no-gate --window-size 768x1024 \
  $renderer_option >"$out/wardrova.log" 2>&1 &
game_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --name '^Wardrova$' | head -n 1)
[ -n "$window" ] || fail "the wardrova window did not appear"

# Generous pauses: the transitions take 0.5 s, the rest is slack for a loaded (or sanitized) build.
sleep 2
idle "splash"
click 398 236   # splash: play
sleep 2
idle "main menu (rings turning)"
click 110 195   # main menu: start
sleep 2.5
click 384 512   # carousel: princess 1
sleep 3
idle "still room"
import -window "$window" "$out/desktop.png" || fail "cannot capture the window"
kill -0 "$game_pid" 2>/dev/null || fail "wardrova ended during the test"

printf 'tap 398 236\nwait 2\ntap 110 195\nwait 2.5\ntap 384 512\nwait 3\nscreenshot %s\n' \
  "$out/headless.png" | "$headless" --resources "$resources" --script - >/dev/null 2>"$out/headless.log" \
  || fail "the headless driver failed (see $out/headless.log)"

# differing A B DIFF: pixels differing by more than 10 % in any channel.
differing() {
  count=$(compare -metric AE -fuzz 10% "$1" "$2" "$3" 2>&1)
  count=${count%% *}
  case "$count" in '' | *[!0-9]*) fail "compare did not give a pixel count: $count" ;; esac
  echo "$count"
}
# The camera badge: the 80 x 80 design square 16 from the left and bottom edges (window pixels).
badge="80x80+16+928"
crop() { convert "$1" -crop "$badge" +repage "$2" || fail "cannot crop $1"; }
crop "$out/desktop.png" "$out/desktop-badge.png"
crop "$out/headless.png" "$out/headless-badge.png"
covered=$(differing "$out/desktop-badge.png" "$out/headless-badge.png" "$out/badge-difference.png")
echo "badge pixels over the game: $covered of 6400"
[ "$covered" -ge 3200 ] || fail "no camera badge in the room's corner (see $out/desktop-badge.png)"

# The extras' badges (undo, start over, surprise, heart), window pixels.
for extra in "104x104+128+896" "104x104+240+896" "104x104+352+896" "104x104+16+808"; do
  convert "$out/desktop.png" -crop "$extra" +repage "$out/desktop-extra.png" || fail "cannot crop"
  convert "$out/headless.png" -crop "$extra" +repage "$out/headless-extra.png" || fail "cannot crop"
  covered=$(differing "$out/desktop-extra.png" "$out/headless-extra.png" "$out/extra-difference.png")
  [ "$covered" -ge 5408 ] || fail "no extras badge at $extra (see $out/desktop-extra.png)"
done

# Outside the badges, at most 1 % of the window may differ.
hide_badge() {
  convert "$1" -fill black -draw "rectangle 16,928 95,1007" -draw "rectangle 128,896 455,999" \
    -draw "rectangle 16,808 119,911" "$2" || fail "cannot mask $1"
}
hide_badge "$out/desktop.png" "$out/desktop-masked.png"
hide_badge "$out/headless.png" "$out/headless-masked.png"
limit=$((768 * 1024 / 100))
count=$(differing "$out/desktop-masked.png" "$out/headless-masked.png" "$out/difference.png")
echo "pixels differing: $count (limit $limit); expected $out/headless.png, actual $out/desktop.png"
[ "$count" -le "$limit" ] || fail "the window does not show the dress-up room (see $out/difference.png)"

# photo N: waits for the Nth photo of princess 1 in the pictures folder. Left of the button column,
# where no room has a control, it shows the room as the headless driver does, the badge's corner
# included (the badge is not in it); on the button column the buttons are gone.
princess_area="470x880+0+144"
controls_area="150x600+613+200"
photo() {
  i=0
  while [ "$(ls "$out/pictures" 2>/dev/null | grep -c '^Wardrova-Princess1-[0-9]\{8\}-[0-9]\{6\}\(-[0-9]*\)\{0,1\}\.png$')" -lt "$1" ] &&
    [ $i -lt 100 ]; do
    sleep 0.1
    i=$((i + 1))
  done
  shot=$(ls -t "$out/pictures"/Wardrova-Princess1-*.png 2>/dev/null | head -n 1)
  [ -n "$shot" ] && [ "$(ls "$out/pictures" | wc -l)" -eq "$1" ] || fail "photo $1 was not saved in $out/pictures"
  convert "$shot" -crop "$princess_area" +repage "$out/photo-princess.png" || fail "cannot crop $shot"
  convert "$out/headless.png" -crop "$princess_area" +repage "$out/headless-princess.png" ||
    fail "cannot crop the headless picture"
  count=$(differing "$out/photo-princess.png" "$out/headless-princess.png" "$out/photo-difference.png")
  echo "photo $1: $shot, pixels differing beside the buttons: $count (limit $limit)"
  [ "$count" -le "$limit" ] || fail "photo $1 does not show the room (see $out/photo-difference.png)"
  convert "$shot" -crop "$controls_area" +repage "$out/photo-controls.png" || fail "cannot crop $shot"
  convert "$out/headless.png" -crop "$controls_area" +repage "$out/headless-controls.png" ||
    fail "cannot crop the headless picture"
  count=$(differing "$out/photo-controls.png" "$out/headless-controls.png" "$out/photo-controls-difference.png")
  echo "photo $1: pixels differing on the button column: $count of 90000"
  [ "$count" -ge 20000 ] || fail "photo $1 shows the room's buttons (see $out/photo-controls.png)"
  crop "$shot" "$out/photo-badge.png"
  count=$(differing "$out/photo-badge.png" "$out/headless-badge.png" "$out/photo-badge-difference.png")
  [ "$count" -le 64 ] || fail "photo $1 shows the host's badge (see $out/photo-badge.png)"
  grep -q "photo: saved as \"$shot\"" "$out/wardrova.log" || fail "wardrova did not tell where photo $1 went"
}
xdotool key --window "$window" p || fail "xdotool key p"
photo 1
click 56 56     # the camera badge's centre
photo 2

# extra LINE: waits for the log line the extras write.
extra() {
  i=0
  while ! grep -q "$1" "$out/wardrova.log" && [ $i -lt 50 ]; do
    sleep 0.1
    i=$((i + 1))
  done
  grep -q "$1" "$out/wardrova.log" || fail "no \"$1\" after pressing its badge"
}
click 404 76    # surprise me
extra "extras: surprise"
xdotool mousemove --window "$window" 292 $((1024 - 76)) mousedown 1 || fail "xdotool mousedown"
sleep 1.4       # start over is held for a second
xdotool mouseup 1 || fail "xdotool mouseup"
extra "extras: start over"
click 68 164    # the heart
extra "extras: saved look 1 of princess 1"
[ -s "$out/data/looks.json" ] || fail "the saved look is not in $out/data/looks.json"

# Asked to close (SIGTERM is a quit request to SDL), the host ends cleanly.
kill "$game_pid"
wait "$game_pid"
status=$?
game_pid=""
[ "$status" -eq 0 ] || fail "wardrova exited with status $status"
echo "PASSED"
