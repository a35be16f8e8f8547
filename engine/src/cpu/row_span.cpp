// SPDX-License-Identifier: MIT
// Row spans of premultiplied pixels: one pass per row, from both ends for the clear parts.
#include "row_span.h"

namespace tarnix::detail {

// Gives each pixel row a RowSpan, filled in outright for images known to be opaque, otherwise
// found by scanning the row's premultiplied RGBA8 bytes.
std::vector<RowSpan> opaque_spans(int width, int height) {
  return std::vector<RowSpan>(static_cast<std::size_t>(height), RowSpan{0, width, 0, width});
}

std::vector<RowSpan> row_spans(const std::uint8_t* pixels, int width, int height) {
  std::vector<RowSpan> rows(static_cast<std::size_t>(height));
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* row = pixels + static_cast<std::size_t>(y) * width * 4;
    auto clear = [&](int x) {
      return (row[x * 4] | row[x * 4 + 1] | row[x * 4 + 2] | row[x * 4 + 3]) == 0;
    };
    RowSpan& span = rows[static_cast<std::size_t>(y)];
    // A wholly clear row ends with left == right == width, so the run search below never starts
    // and its solid range stays 0, 0.
    int left = 0, right = width;
    while (left < width && clear(left)) ++left;
    while (right > left && clear(right - 1)) --right;
    span.left = left, span.right = right;
    for (int x = left; x < right;) {
      if (row[x * 4 + 3] != 255) {
        ++x;
        continue;
      }
      int end = x + 1;
      while (end < right && row[end * 4 + 3] == 255) ++end;
      // Strictly longer, so the first of equal runs wins: alphas 255 255 0 255 255 give [0, 2).
      if (end - x > span.solid_right - span.solid_left) span.solid_left = x, span.solid_right = end;
      x = end;
    }
  }
  return rows;
}

}  // namespace tarnix::detail
