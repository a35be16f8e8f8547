// SPDX-License-Identifier: MIT
// Bilinear sampling in fixed point: texel positions in 16.16, 8-bit weights (flat areas stay
// exact), and the one weighted sum of four texels that every sampling path computes.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "pixel_math.h"

namespace tarnix::detail {

// Texel positions are 16.16 fixed point in 64 bits: inside a span they stay within the texture, and
// the steps of an extremely shrunk quad cannot overflow.
using Fixed = std::int64_t;
constexpr double kFixedOne = 65536.0;

// Rounded half away from zero, as llround, without a library call: below 2^52 the truncation and
// the fraction left over are exact.
inline Fixed to_fixed(double v) {
  const double x = std::clamp(v * kFixedOne, -0x1p52, 0x1p52);
  auto whole = static_cast<Fixed>(x);
  const double fraction = x - static_cast<double>(whole);
  if (fraction >= 0.5) ++whole;
  if (fraction <= -0.5) --whole;
  return whole;
}

// The texel `offset` (0 or 1) after the position's floor, clamped to the edge texels.
inline int texel_index(Fixed p, int offset, int size) {
  return static_cast<int>(std::clamp<Fixed>((p >> 16) + offset, 0, size - 1));
}

// The 8-bit weight of the second texel.
inline std::uint32_t weight_of(Fixed p) {
  return static_cast<std::uint32_t>(p >> 8) & 0xFFu;
}

struct TexelSource {
  const std::uint8_t* pixels;
  int width;
  int height;
};

// The sample position of texel coordinate x (texel centres at i + 0.5): half a texel back, so
// that texel centres sit on integers, and half a weight step on, so that the 8-bit weight (bits
// 8-15 of the position) is the rounded fraction rather than the truncated one.
inline Fixed sample_position(double x) {
  return to_fixed(x - 0.5) + 128;
}

// The bilinear sum, horizontal first: per channel, top = p00 * (256 - fx) + p01 * fx and bottom
// likewise (16 bits, exact), then the vertical blend in units of 1/64 with weights (256 - fy) << 6
// and fy << 6, each product's low 16 bits dropped (the vector kernels' unsigned high multiply),
// rounded to 8 bits at the end. fx, fy are the second texels' weights, 0..255.
constexpr int kVerticalShift = 6;

inline std::uint32_t bilinear_sum(std::uint32_t p00, std::uint32_t p01, std::uint32_t p10,
                                  std::uint32_t p11, std::uint32_t fx, std::uint32_t fy) {
  const std::uint32_t gx = 256 - fx;
  const std::uint32_t gy = (256 - fy) << kVerticalShift, fy_scaled = fy << kVerticalShift;
  std::uint32_t out = 0;
  for (int k = 0; k < 32; k += 8) {
    const std::uint32_t top = ((p00 >> k) & 0xFFu) * gx + ((p01 >> k) & 0xFFu) * fx;
    const std::uint32_t bottom = ((p10 >> k) & 0xFFu) * gx + ((p11 >> k) & 0xFFu) * fx;
    const std::uint32_t sum = ((top * gy) >> 16) + ((bottom * fy_scaled) >> 16);
    out |= ((sum + (1u << (kVerticalShift - 1))) >> kVerticalShift) << k;
  }
  return out;
}

// One sample at 16.16 texel coordinates (texel centres at integer positions), the neighbours
// clamped to the texture.
inline std::uint32_t sample(const TexelSource& t, Fixed su, Fixed sv) {
  const int xa = texel_index(su, 0, t.width), xb = texel_index(su, 1, t.width);
  const int ya = texel_index(sv, 0, t.height), yb = texel_index(sv, 1, t.height);
  const std::uint8_t* row_a = t.pixels + static_cast<std::size_t>(ya) * t.width * 4;
  const std::uint8_t* row_b = t.pixels + static_cast<std::size_t>(yb) * t.width * 4;
  return bilinear_sum(load(row_a + xa * 4), load(row_a + xb * 4), load(row_b + xa * 4),
                      load(row_b + xb * 4), weight_of(su), weight_of(sv));
}

// The same when the sample's texels are two pairs inside the texture (no edge clamping).
inline std::uint32_t sample_inside(const TexelSource& t, Fixed u, Fixed v) {
  const std::uint8_t* top =
      t.pixels +
      (static_cast<std::size_t>(v >> 16) * t.width + static_cast<std::size_t>(u >> 16)) * 4;
  const std::uint8_t* bottom = top + static_cast<std::size_t>(t.width) * 4;
  return bilinear_sum(load(top), load(top + 4), load(bottom), load(bottom + 4), weight_of(u),
                      weight_of(v));
}

}  // namespace tarnix::detail
