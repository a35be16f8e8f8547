// SPDX-License-Identifier: MIT
// Everything a painter needs to draw on one princess in one view: her figure, her style, and what
// the room's z-orders ask of the drawing (which layers lie under which).
#pragma once

#include "tools/assetgen/figure_geometry.h"
#include "tools/assetgen/princess_style.h"

namespace assetgen {

struct Look {
  int level = 1;
  View view = View::Half;
  Figure fig{};
  const PrincessStyle* style = nullptr;
  // The earring layer lies under the hair: hair leaves the ears and the earrings' drop free.
  bool earrings_under_hair = false;
  // The sweater lies over the necklace: its front stays open over the neck.
  bool sweater_over_necklace = false;

  bool half() const { return view == View::Half; }
  double s() const { return fig.s; }
};

Look make_look(int level, View view);

}  // namespace assetgen
