// SPDX-License-Identifier: MIT
// Stretched and turned sprites resampled once and reused while they stay still, so a still screen
// costs one blend per such sprite instead of a bilinear pass. Keyed by the texture's id (never its
// address), the scale and the sub-pixel placement; an entry neither drawn nor kept in a frame is
// dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <vector>

#include "row_span.h"

namespace tarnix::detail {

// What a resampled image depends on: the texture and the pixel -> texel map. Scaled sprites: the
// map relative to the quad's integer origin (texel u = a * x + e, v = d * y + f for pixel (x, y)
// of the image; b = c = 0, at 0, 0). Turned sprites: the whole map on the surface and where the
// image lies on it (u = a * x + c * y + e, v = b * x + d * y + f for surface pixel (x, y)).
struct ResampleKey {
  std::uint64_t texture = 0;
  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;
  std::int64_t x0 = 0, y0 = 0;
  int width = 0, height = 0;
  auto tie() const { return std::tie(texture, a, b, c, d, e, f, x0, y0, width, height); }
  bool operator<(const ResampleKey& o) const { return tie() < o.tie(); }
};

struct Resampled {
  std::vector<std::uint8_t> pixels;  // premultiplied, width x height of the key; empty until built
  std::vector<RowSpan> rows;         // the spans of its rows, once built
  std::uint64_t last_frame = 0;
};

class ResampleCache {
 public:
  // The entry for `key`, marked as drawn this frame; `fresh` tells whether it is new this frame.
  Resampled& use(const ResampleKey& key, bool& fresh);
  // The entry for `key` if there is one, touching nothing.
  const Resampled* find(const ResampleKey& key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? nullptr : &it->second;
  }
  // Marks the entry for `key`, if there is one, as drawn this frame (its sprite is still on show
  // though nothing around it was redrawn).
  void keep(const ResampleKey& key);
  // Whether `bytes` more fit the budget.
  bool has_room(std::size_t bytes) const { return bytes_ + bytes <= budget_; }
  void add_bytes(std::size_t bytes) { bytes_ += bytes; }
  // Ends a frame: forgets what was not drawn in it.
  void end_frame();
  void clear();
  void set_budget(std::size_t bytes) { budget_ = bytes; }
  std::size_t size() const { return entries_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  std::map<ResampleKey, Resampled> entries_;
  std::uint64_t frame_ = 1;
  std::size_t bytes_ = 0;
  std::size_t budget_ = 64u << 20;
};

}  // namespace tarnix::detail
