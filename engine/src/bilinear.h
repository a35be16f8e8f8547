// Bilinear sampling in fixed point: texel positions in 16.16, 8-bit weights summing to 256 (so flat
// areas stay exact), and the one weighted sum of four texels that every sampling path computes.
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

// The four weights of a sample whose second texels weigh fx and fy (0..255): each product of the
// axis weights truncated to 8 bits, the last one taking what is left so that they sum to 256.
struct Weights {
  std::uint32_t w00, w01, w10, w11;
};

inline Weights weights(std::uint32_t fx, std::uint32_t fy) {
  Weights w{((256 - fx) * (256 - fy)) >> 8, (fx * (256 - fy)) >> 8, ((256 - fx) * fy) >> 8, 0};
  w.w11 = 256 - w.w00 - w.w01 - w.w10;
  return w;
}

// The bilinear sum: (p00 * w00 + p01 * w01 + p10 * w10 + p11 * w11 + 128) >> 8 per channel.
inline std::uint32_t bilinear_sum(std::uint32_t p00, std::uint32_t p01, std::uint32_t p10,
                                  std::uint32_t p11, const Weights& w) {
  const std::uint32_t rb = (p00 & kLanes) * w.w00 + (p01 & kLanes) * w.w01 +
                           (p10 & kLanes) * w.w10 + (p11 & kLanes) * w.w11;
  const std::uint32_t ag = ((p00 >> 8) & kLanes) * w.w00 + ((p01 >> 8) & kLanes) * w.w01 +
                           ((p10 >> 8) & kLanes) * w.w10 + ((p11 >> 8) & kLanes) * w.w11;
  return (((rb + 0x00800080u) >> 8) & kLanes) | ((ag + 0x00800080u) & ~kLanes);
}

// One sample at 16.16 texel coordinates (texel centres at integer positions), the neighbours
// clamped to the texture.
inline std::uint32_t sample(const TexelSource& t, Fixed su, Fixed sv) {
  const int xa = texel_index(su, 0, t.width), xb = texel_index(su, 1, t.width);
  const int ya = texel_index(sv, 0, t.height), yb = texel_index(sv, 1, t.height);
  const std::uint8_t* row_a = t.pixels + static_cast<std::size_t>(ya) * t.width * 4;
  const std::uint8_t* row_b = t.pixels + static_cast<std::size_t>(yb) * t.width * 4;
  return bilinear_sum(load(row_a + xa * 4), load(row_a + xb * 4), load(row_b + xa * 4),
                      load(row_b + xb * 4), weights(weight_of(su), weight_of(sv)));
}

// The same when the sample's texels are two pairs inside the texture (no edge clamping).
inline std::uint32_t sample_inside(const TexelSource& t, Fixed u, Fixed v) {
  const std::uint8_t* top =
      t.pixels +
      (static_cast<std::size_t>(v >> 16) * t.width + static_cast<std::size_t>(u >> 16)) * 4;
  const std::uint8_t* bottom = top + static_cast<std::size_t>(t.width) * 4;
  return bilinear_sum(load(top), load(top + 4), load(bottom), load(bottom + 4),
                      weights(weight_of(u), weight_of(v)));
}

}  // namespace tarnix::detail
