// SPDX-License-Identifier: MIT
// The compositor's row kernels, one table per instruction set: scalar (everywhere), SSE2 (every
// x86-64), AVX2 (chosen at run time where the CPU has it) and wasm SIMD128 (the web build). Every
// table computes exactly the bits of the scalar one on every input; the tests run them all on the
// same inputs to hold them to it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "bilinear.h"

namespace tarnix::detail {

enum class Isa { Scalar, Sse2, Avx2, Simd128 };

// A horizontally resampled row: pixel i blends the texel pair at texels + column[i] * 4 by
// weight[i] (0..256, the second texel's). pair_weights holds, per pixel, 256 - weight four times
// then weight four times (what the vector kernels multiply by); the scalar kernel ignores it.
struct ColumnPlan {
  const std::int32_t* column;
  const std::uint32_t* weight;
  const std::uint16_t* pair_weights;
};

struct Kernels {
  Isa isa;
  const char* name;
  // Premultiplied source-over of n pixels of src onto dst.
  void (*blend_run)(std::uint8_t* dst, const std::uint8_t* src, int n);
  // The same, skipping blocks of eight clear pixels and copying blocks of eight opaque ones.
  void (*blend_span)(std::uint8_t* dst, const std::uint8_t* src, int n);
  // Source-over of src scaled by opacity / 255 (0..255).
  void (*blend_span_faded)(std::uint8_t* dst, const std::uint8_t* src, int n,
                           std::uint32_t opacity);
  // Source-over of one premultiplied colour onto n pixels.
  void (*blend_colour)(std::uint8_t* dst, std::uint32_t colour, int n);
  // out = (a * (256 - f) + b * f + 128) >> 8 per byte, n bytes (f 0..256).
  void (*blend_rows)(std::uint8_t* out, const std::uint8_t* a, const std::uint8_t* b, std::size_t n,
                     std::uint32_t f);
  // Pixels [first, end) of a horizontally resampled row, into out[first, end).
  void (*resample_row)(const std::uint8_t* texels, const ColumnPlan& plan, int first, int end,
                       std::uint32_t* out);
  // n <= 8 samples at (u + k * du, v + k * dv) whose texel pairs all lie inside the texture (at
  // most kMaxVectorSide texels a side), each the bits of sample_inside.
  void (*sample_inside)(const TexelSource& t, Fixed u, Fixed v, Fixed du, Fixed dv, int n,
                        std::uint32_t* out);
  // n premultiplied pixels of src to straight alpha in dst (dst may be src): each colour channel
  // min(255, (c * 255 + a / 2) / a); pixels of alpha 0 or 255 are copied as they are.
  void (*unpremultiply)(std::uint8_t* dst, const std::uint8_t* src, std::size_t n);
};

// The vector kernels hold positions in 32-bit lanes and texel coordinates in 16-bit ones.
constexpr int kMaxVectorSide = 8192;

// The tables of this build and CPU, scalar first; the last is the fastest.
const std::vector<const Kernels*>& every_kernels();
// The table the compositor draws with: the fastest one.
inline const Kernels& kernels() {
  static const Kernels& chosen = *every_kernels().back();
  return chosen;
}

// Each instruction set's table, or nullptr where it is not built or the CPU lacks it.
const Kernels& scalar_kernels();
const Kernels* sse2_kernels();
const Kernels* avx2_kernels();
const Kernels* simd128_kernels();

}  // namespace tarnix::detail
