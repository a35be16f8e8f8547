#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a GL test binary on its own Xvfb (Mesa's llvmpipe), demanding a GL ES 3 context.
# usage: run_under_xvfb.sh OUTDIR PROGRAM [ARGS...]; exit 77 (skipped) when Xvfb is missing.
set -u
out=$1
shift
command -v Xvfb >/dev/null 2>&1 || { echo "SKIPPED: Xvfb is not installed (scripts/install-deps)"; exit 77; }
rm -rf "$out" && mkdir -p "$out" || exit 1
Xvfb -displayfd 3 -screen 0 640x480x24 -nolisten tcp 3>"$out/display" 2>"$out/xvfb.log" &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait 2>/dev/null' EXIT INT TERM
i=0
while [ ! -s "$out/display" ] && [ $i -lt 100 ] && kill -0 "$xvfb_pid" 2>/dev/null; do
  sleep 0.1
  i=$((i + 1))
done
[ -s "$out/display" ] || { echo "SKIPPED: no X server could be started"; cat "$out/xvfb.log"; exit 77; }
cd "$out" || exit 1
DISPLAY=":$(cat display)" WARDROVA_GL_REQUIRED=1 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 "$@"
