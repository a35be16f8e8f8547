#!/bin/sh
# SPDX-License-Identifier: MIT
# Runs a GL test binary on its own Xvfb (Mesa's llvmpipe), demanding a GL ES 3 context.
# usage: run_under_xvfb.sh OUTDIR PROGRAM [ARGS...]; exit 77 (skipped) when Xvfb is missing.
set -u
out=$1
shift
command -v Xvfb >/dev/null 2>&1 || { echo "SKIPPED: Xvfb is not installed (scripts/install-deps)"; exit 77; }
rm -rf "$out" && mkdir -p "$out" || exit 1
. "$(dirname "$0")/../../scripts/xvfb.sh"
start_xvfb "$out" 640x480x24 || { echo "SKIPPED: no X server could be started"; cat "$out/xvfb.log"; exit 77; }
cd "$out" || exit 1
WARDROVA_GL_REQUIRED=1 SDL_AUDIODRIVER=dummy LIBGL_ALWAYS_SOFTWARE=1 "$@"
