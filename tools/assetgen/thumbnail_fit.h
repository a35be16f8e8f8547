// SPDX-License-Identifier: MIT
// Thumbnail sizes from the panel tables: the largest box of a category's shape that keeps every
// pair of thumbnails on its panel (and its none thumbnail) apart by a small gap, inside the window.
#pragma once

#include <optional>
#include <span>

#include "dressup/category.h"
#include "dressup/panel_layout.h"

namespace assetgen {

// Gap in design units kept between neighbouring thumbnails on a panel.
inline constexpr double kThumbnailGap = 6.0;
// "no images.png" is never rescaled: it stands on the panel at this size.
inline constexpr int kNoneIconSize = 64;

// A box in design units: its centre and size.
struct DesignBox {
  double x = 0.0;
  double y = 0.0;
  double w = 0.0;
  double h = 0.0;
};

struct DesignSize {
  double w = 0.0;
  double h = 0.0;
};

// The largest width/height box with w = aspect · h such that boxes of that size at every point
// keep `gap` apart from each other and from `fixed` (on one axis at least), and stay in the window.
DesignSize fit_thumbnails(std::span<const dressup::panels::Place> points, double aspect,
                          std::optional<DesignBox> fixed, double gap = kThumbnailGap);

// Width over height of a category's thumbnails: wide for the paired face features, portrait for
// clothes, bodies and backgrounds.
double thumbnail_aspect(dressup::Category c);

struct PixelSize {
  int width = 0;
  int height = 0;
};

// Pixel size of the thumbnails of category `c` in room `level`: the fitted box divided by the
// panel's scale, rounded down so the scaled image never exceeds its box. nullopt: no panel.
std::optional<PixelSize> thumbnail_pixels(int level, dressup::Category c);

}  // namespace assetgen
