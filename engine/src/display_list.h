// SPDX-License-Identifier: MIT
// What one frame draws, item by item in drawing order, and where two frames differ. Items that
// look the same (same texture, size, transform and opacity) draw the same pixels, so a frame that
// showed one list is brought to the next by redrawing the damaged rectangles alone.
#pragma once

#include <cstdint>
#include <vector>

#include "cpu/compositor.h"

namespace tarnix::detail {

struct DrawItem {
  enum class Kind : std::uint8_t { Quad, Colour };
  Kind kind = Kind::Quad;
  // What decides the pixels.
  std::uint64_t texture_id = 0;
  double width = 0, height = 0;
  Xform to_pixels;
  std::uint32_t colour = 0;  // Colour items: premultiplied RGBA blended over the frame
  PreparedQuad quad;         // Quad items; its texture pointer is valid only in its own frame
  PixelBox bounds;           // the pixels the item may touch; empty: none

  bool same_look(const DrawItem& o) const {
    return kind == o.kind && texture_id == o.texture_id && width == o.width && height == o.height &&
           to_pixels == o.to_pixels && colour == o.colour && quad.opacity == o.quad.opacity;
  }
};

struct DisplayList {
  std::vector<DrawItem> items;
  bool clear = true;  // the frame is filled with the clear colour before the items are drawn
  std::uint32_t clear_colour = 0;

  void reset(std::uint32_t colour) {
    items.clear();
    clear = true;
    clear_colour = colour;
  }
};

// A few rectangles of the frame, none overlapping another: each added box is merged with the ones
// it meets, and past kMaxBoxes everything becomes one box.
class Damage {
 public:
  static constexpr std::size_t kMaxBoxes = 8;
  explicit Damage(PixelBox frame) : frame_(frame) {}
  void add(PixelBox box);
  void add_all() { add(frame_); }
  const std::vector<PixelBox>& boxes() const { return boxes_; }
  bool empty() const { return boxes_.empty(); }
  std::int64_t area() const;

 private:
  PixelBox frame_;
  std::vector<PixelBox> boxes_;
};

// The pixels to redraw so that a frame showing `before` shows `after`: the items outside the
// longest common head and tail, pairwise where both lists keep their length.
void add_differences(const DisplayList& before, const DisplayList& after, Damage& damage);

}  // namespace tarnix::detail
