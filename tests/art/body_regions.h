// SPDX-License-Identifier: MIT
// Where each kind of layer belongs on a princess, worked out from the generator's own figure
// geometry: the boxes its pixels must stay in, the points it must cover and the parts it must leave
// free (hair never over the eyes or the mouth).
#pragma once

#include <string>
#include <vector>

#include "dressup/category.h"
#include "tools/assetgen/figure_geometry.h"

namespace art_test {

using assetgen::Box;
using assetgen::Figure;
using assetgen::Point;

struct Region {
  std::vector<Box> within;      // every opaque pixel lies in one of these
  std::vector<Point> cover;     // each has an opaque pixel close by
  std::vector<Box> keep_clear;  // no opaque pixel lies in these
};

Region region_of(const Figure& f, dressup::Category c);

bool in_any(const std::vector<Box>& boxes, Point p);

// Why the opaque pixels `points` do not fit `region` (tolerance `slack` design units), or "".
std::string misfit(const std::vector<Point>& points, const Region& region, double slack);

}  // namespace art_test
