// SPDX-License-Identifier: MIT
// Spans of pixels written onto a surface (copied when nothing shows through, else blended by the
// chosen kernels), and the pixel addressing every drawing kind shares.
#pragma once

#include <cstddef>
#include <cstdint>

#include "compositor.h"

namespace tarnix::detail {

inline std::uint8_t* pixel(Surface& s, int x, int y) {
  return s.pixels + (static_cast<std::size_t>(y) * s.width + x) * 4;
}

// n pixels copied in fixed 32-byte moves.
void copy_span(std::uint8_t* dst, const std::uint8_t* src, int n);
// Plain source-over of n pixels, skipping clear blocks and copying opaque ones.
void blend_span(std::uint8_t* dst, const std::uint8_t* src, int n);
// Source-over of src scaled by opacity / 255.
void blend_span_faded(std::uint8_t* dst, const std::uint8_t* src, int n, std::uint32_t opacity);
// The one place spans are written: a copy when `opaque` and not faded, else a blend.
void write_span(std::uint8_t* dst, const std::uint8_t* src, int n, bool opaque,
                std::uint32_t opacity);

}  // namespace tarnix::detail
