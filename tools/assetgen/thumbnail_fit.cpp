// SPDX-License-Identifier: MIT
// Each constraint bounds the thumbnail height; the fit is the smallest bound. Two boxes are apart
// when they are separated on x or on y, so a pair allows the larger of its two per-axis bounds.
#include "tools/assetgen/thumbnail_fit.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "dressup/room_panels.h"

namespace assetgen {
namespace {

using dressup::Category;
using dressup::panels::Place;
using dressup::panels::Units;

// The largest height our box may have and still keep `gap` from another box, whose centre is
// (dx, dy) away, on x or on y. The other box is one of ours (share 1: both extents grow with h) or
// a fixed other_w × other_h box (share 0.5: half of each box lies between the two centres).
double pair_bound(double dx, double dy, double aspect, double other_w, double other_h, double share,
                  double gap) {
  const double by_x = (std::abs(dx) - gap - share * other_w) / (share * aspect);
  const double by_y = (std::abs(dy) - gap - share * other_h) / share;
  return std::max(by_x, by_y);
}

}  // namespace

DesignSize fit_thumbnails(std::span<const Place> points, double aspect,
                          std::optional<DesignBox> fixed, double gap) {
  assert(!points.empty() && "thumbnail_fit: a panel shows at least one thumbnail");
  double h = std::numeric_limits<double>::infinity();
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Place& p = points[i];
    assert(p.x_units == Units::Design && p.y_units == Units::Design &&
           "thumbnail_fit: shown thumbnails stand at design points");
    h = std::min(h, 2 * std::min(p.x, kDesignWidth - p.x) / aspect);
    h = std::min(h, 2.0 * std::min(p.y, kDesignHeight - p.y));
    for (std::size_t j = i + 1; j < points.size(); ++j)
      h = std::min(h, pair_bound(points[j].x - p.x, points[j].y - p.y, aspect, 0, 0, 1.0, gap));
    if (fixed)
      h = std::min(
          h, pair_bound(fixed->x - p.x, fixed->y - p.y, aspect, fixed->w, fixed->h, 0.5, gap));
  }
  assert(h > 0 && "thumbnail_fit: two thumbnails share a place");
  return {aspect * h, h};
}

double thumbnail_aspect(Category c) {
  switch (c) {
    case Category::EyeColour:
    case Category::Lipstick:
    case Category::Eyelash:
    case Category::Eyebrow:
    case Category::Eyeshadow:
      return 1.4;
    case Category::Shoes:
    case Category::Bracelet:
      return 1.2;
    case Category::SkinColour:
    case Category::Dress:
    case Category::Top:
    case Category::Skirt:
    case Category::Sweater:
    case Category::Background:
      return 0.75;
    default:
      return 1.0;
  }
}

std::optional<PixelSize> thumbnail_pixels(int level, Category c) {
  const auto sizing = dressup::panels::thumbnail_sizing(level, c);
  if (!sizing) return std::nullopt;
  const dressup::panels::CategoryPanel* panel = dressup::panels::room_panels(level).find(c);
  std::optional<DesignBox> none;
  if (panel->none.index != 0)
    none = DesignBox{panel->none.at.x, panel->none.at.y, kNoneIconSize, kNoneIconSize};
  const DesignSize box = fit_thumbnails(sizing->points, thumbnail_aspect(c), none);
  return PixelSize{static_cast<int>(std::floor(box.w / sizing->scale)),
                   static_cast<int>(std::floor(box.h / sizing->scale))};
}

}  // namespace assetgen
