// SPDX-License-Identifier: MIT
// Where a row of premultiplied pixels is clear and where it is opaque, so that drawing it can skip
// the clear ends and copy the opaque run instead of blending pixel by pixel.
#pragma once

#include <cstdint>
#include <vector>

namespace tarnix::detail {

// Pixels outside [left, right) are zero; pixels in [solid_left, solid_right) have alpha 255 (the
// longest such run; either range may be empty).
struct RowSpan {
  int left = 0, right = 0;
  int solid_left = 0, solid_right = 0;
};

// The spans of rows known to be opaque: every pixel in both ranges.
std::vector<RowSpan> opaque_spans(int width, int height);

// The spans of the `height` rows of `width` pixels at `pixels` (RGBA8, rows packed).
std::vector<RowSpan> row_spans(const std::uint8_t* pixels, int width, int height);

}  // namespace tarnix::detail
