// SPDX-License-Identifier: MIT
// The average colour of each edge of a game frame: the bars beside a letterboxed frame continue
// the scene in these colours. Only the few rows and columns at the edges are read, and of those
// only the rows the renderer says changed.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "tarnix/image.h"
#include "tarnix/renderer.h"

namespace driver {

// 0xRRGGBB, straight colour (the screen's frames are opaque).
struct EdgeColours {
  std::uint32_t top = 0, bottom = 0, left = 0, right = 0;
  bool operator==(const EdgeColours&) const = default;
};

// How many rows (columns) at each edge are averaged: a thin strip, the pixels beside the bar.
inline constexpr int kEdgeDepth = 4;

// The edges of a premultiplied RGBA8 frame, read whole; none is pure black (a black edge gives a
// very dark grey), so a bar always reads as part of the picture rather than as an empty border.
EdgeColours edge_colours(const tarnix::Image& frame);
// The same colours from the four strips alone, each read off the frame as an image of its own
// (the GPU's frames are read back a strip at a time, never whole).
EdgeColours edge_colours(const tarnix::Image& top, const tarnix::Image& bottom,
                         const tarnix::Image& left, const tarnix::Image& right);

// The same colours kept up to date frame by frame from the changed rows alone (a presenter's).
class EdgeTracker {
 public:
  // `frame` differs from the last one given only in the rows `changed` (any rows after a new
  // size); true when a colour changed.
  bool update(const tarnix::Image& frame, tarnix::FrameRows changed);
  const EdgeColours& colours() const { return colours_; }

 private:
  using Sum = std::array<std::uint64_t, 4>;
  int width_ = 0, height_ = 0;
  Sum top_{}, bottom_{}, left_{}, right_{};
  // Each row's sums of its left and right strips, so a changed row replaces its own share.
  std::vector<Sum> left_rows_, right_rows_;
  EdgeColours colours_;
};

}  // namespace driver
