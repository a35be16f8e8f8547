// SPDX-License-Identifier: MIT
// Pack images put together on the 768 × 1024 window the way the scene graph draws them: each image
// centred on its design place, drawn in (z, order added) order. Afterwards every window pixel knows
// which sprite shows there.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "file_probe.h"
#include "tools/assetgen/figure_geometry.h"

namespace art_test {

using assetgen::Box;
using assetgen::Point;

// An image of the pack standing at a design place.
struct Placed {
  resources_test::Image image;
  Point place;

  // Design points (pixel centres) where the image is at least half opaque.
  std::vector<Point> opaque_points() const;
  bool opaque_at(Point p) const;
};

// Reads `name` from the pack and stands it at `place`; nullopt when it cannot be read.
std::optional<Placed> place_image(const std::string& name, Point place);

class Composition {
 public:
  static constexpr int kWidth = 768;
  static constexpr int kHeight = 1024;

  // Adds a sprite; returns its id (the order sprites were added in breaks ties of z).
  int add(Placed sprite, int z);
  // Draws every sprite in (z, id) order.
  void compose();

  // How many window pixels sprite `id` shows at, and how many it covers at all.
  int visible(int id) const;
  int drawn(int id) const;
  // Of the pixels where `id` shows, how many lie over an opaque pixel of sprite `under`.
  int visible_over(int id, int under) const;
  // Of sprite `id`'s own opaque pixels inside `box`, how many still show.
  double shown_fraction_in(int id, const Box& box) const;
  // The sprite showing at a design point (-1: none).
  int top_at(Point p) const;

 private:
  struct Entry {
    Placed sprite;
    int z;
  };
  std::vector<Entry> sprites_;
  std::vector<int> owner_;  // per window pixel, row 0 at the top
};

}  // namespace art_test
