#!/bin/sh
# SPDX-License-Identifier: MIT
# scripts/check-layers on a small tree of its own: each wrong include is named, the right ones pass.
# Usage: check_layers_test.sh SOURCE_DIR
set -u
check="$1/scripts/check-layers"
tree=$(mktemp -d) || exit 2
trap 'rm -rf "$tree"' EXIT
mkdir -p "$tree/tools/assetgen" "$tree/dressup/catalogue" "$tree/screens" "$tree/app"
# Each line: file, then what it includes; "bad" marks an include the check must name.
while read -r verdict file path; do
  echo "#include \"$path\"" >> "$tree/$file"
  [ "$verdict" = bad ] && echo "check-layers: $file:$(wc -l < "$tree/$file") includes $path" >> "$tree/expected"
done <<'CASES'
ok   app/a.cpp                 app/design_space.h
ok   screens/s.cpp             dressup/princesses.h
bad  screens/s.cpp             dressup/rooms.h
ok   tools/assetgen/t.cpp      dressup/level3_panels.h
bad  tools/assetgen/t.cpp      dressup/dressup_room.h
bad  tools/assetgen/t.cpp      app/screen.h
ok   dressup/level9_layout.h   dressup/room_layout.h
bad  dressup/level9_layout.h   tarnix/sprite.h
bad  dressup/catalogue/c.cpp   app/screen.h
CASES
if sh "$check" "$tree" > "$tree/out"; then
  echo "check_layers_test: the check passed a tree with wrong includes"; exit 1
fi
sed -E 's/ \(allowed in .*//' "$tree/out" | grep -v 'point the wrong way' | sort > "$tree/got"
sort "$tree/expected" | diff - "$tree/got" || { echo "check_layers_test: wrong findings"; exit 1; }
rm "$tree/screens/s.cpp" "$tree/tools/assetgen/t.cpp" "$tree/dressup/level9_layout.h" "$tree/dressup/catalogue/c.cpp"
sh "$check" "$tree" > /dev/null || { echo "check_layers_test: a clean tree failed"; exit 1; }
echo "check_layers_test: ok"
