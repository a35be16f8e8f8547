#!/bin/sh
# SPDX-License-Identifier: MIT
# Peak resident memory of the game in each dressing room: the headless driver plays from the splash
# through the main menu and the carousel into the room, shows both views and stays a second;
# /usr/bin/time -v reports the peak.
# usage: peak_rss.sh WARDROVA_HEADLESS RESOURCES   (prints a Markdown table; exit 1 past the target)
set -u
headless=$1 resources=$2
target_mb=120
[ -x /usr/bin/time ] || { echo "peak_rss.sh: /usr/bin/time is missing (apt-get install time)"; exit 0; }
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT INT TERM

status=0
echo
echo "| room | peak RSS | target | met |"
echo "|---|---:|---:|:---:|"
for n in 1 2 3 4 5 6; do
  {
    printf 'tap 398 236\nwait 1.2\ntap 110 195\nwait 1.2\n'
    k=1
    while [ $k -lt $n ]; do printf 'tap 650 150\n'; k=$((k + 1)); done
    # The card, then the full view and the half view again (the view buttons share one place).
    printf 'tap 384 512\nwait 1.5\ntap 430 980\nwait 1\ntap 430 980\nwait 1\n'
  } >"$work/room$n.txt"
  /usr/bin/time -v "$headless" --resources "$resources" --data-dir "$work" --script "$work/room$n.txt" \
    >/dev/null 2>"$work/time$n.txt" || { echo "peak_rss.sh: level$n run failed"; status=1; continue; }
  kb=$(sed -n 's/.*Maximum resident set size (kbytes): *//p' "$work/time$n.txt")
  mb=$(awk -v kb="$kb" 'BEGIN { printf "%.1f", kb / 1024 }')
  met=$(awk -v mb="$mb" -v t="$target_mb" 'BEGIN { print (mb <= t) ? "yes" : "**no**" }')
  [ "$met" = yes ] || status=1
  echo "| level$n | $mb MB | ≤ $target_mb MB | $met |"
done
exit $status
