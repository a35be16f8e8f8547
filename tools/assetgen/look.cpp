// SPDX-License-Identifier: MIT
// The z-order questions are answered from the rooms' own tables.
#include "tools/assetgen/look.h"

#include "tools/assetgen/room_tables.h"

namespace assetgen {

Look make_look(int level, View view) {
  using dressup::Category;
  Look l;
  l.level = level;
  l.view = view;
  l.fig = make_figure(level, view);
  l.style = &princess_style(level);
  l.earrings_under_hair = drawn_above(level, view, Category::Hair, Category::Earring);
  l.sweater_over_necklace = drawn_above(level, view, Category::Sweater, Category::Necklace);
  return l;
}

}  // namespace assetgen
