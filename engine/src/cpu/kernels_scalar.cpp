// SPDX-License-Identifier: MIT
// The scalar kernels: the reference every other instruction set matches bit for bit, and the
// kernels of builds without x86 SIMD.
#include "kernels.h"
#include "span_walk.h"

namespace tarnix::detail {
namespace {

// Relies on premultiplied source, where no channel exceeds alpha, so the packed add in over cannot
// carry into the next channel: alpha 128 with a channel of 128 over 255 gives 128 + 127 = 255.
void blend_run(std::uint8_t* dst, const std::uint8_t* src, int n) {
  for (int i = 0; i < n; ++i) store(dst + i * 4, over(load(src + i * 4), load(dst + i * 4)));
}

// Opacity (0..255) scales alpha along with the colour, so the faded source is still premultiplied
// when it reaches over.
void blend_span_faded(std::uint8_t* dst, const std::uint8_t* src, int n, std::uint32_t opacity) {
  for (int i = 0; i < n; ++i) {
    store(dst + i * 4, over(scale(load(src + i * 4), opacity), load(dst + i * 4)));
  }
}

void blend_colour(std::uint8_t* dst, std::uint32_t colour, int n) {
  for (int i = 0; i < n; ++i) store(dst + i * 4, over(colour, load(dst + i * 4)));
}

// Here n counts bytes, not pixels, and f runs 0..256. With a = 10, b = 20, f = 64: (1920 + 1280 +
// 128) >> 8 = 13.
void blend_rows(std::uint8_t* out, const std::uint8_t* a, const std::uint8_t* b, std::size_t n,
                std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  for (std::size_t k = 0; k < n; ++k) {
    out[k] = static_cast<std::uint8_t>((a[k] * g + b[k] * f + 128) >> 8);
  }
}

void resample_row(const std::uint8_t* texels, const ColumnPlan& plan, int first, int end,
                  std::uint32_t* out) {
  for (int i = first; i < end; ++i) {
    // Both neighbours are read even when the weight is 0, so the texel after column[i] must be
    // readable.
    const std::uint8_t* pair = texels + plan.column[i] * 4;
    out[i] = lerp(load(pair), load(pair + 4), plan.weight[i]);
  }
}

void sample_inside_run(const TexelSource& t, Fixed u, Fixed v, Fixed du, Fixed dv, int n,
                       std::uint32_t* out) {
  for (int k = 0; k < n; ++k) out[k] = sample_inside(t, u + k * du, v + k * dv);
}

// Initialised by position: the entries must stay in the field order of Kernels.
constexpr Kernels kScalar = {Isa::Scalar,       "scalar",
                             blend_run,         walk_span<classify_scalar, blend_run>,
                             blend_span_faded,  blend_colour,
                             blend_rows,        resample_row,
                             sample_inside_run, unpremultiply_scalar};

}  // namespace

const Kernels& scalar_kernels() {
  return kScalar;
}

const std::vector<const Kernels*>& every_kernels() {
  static const std::vector<const Kernels*> tables = [] {
    // Scalar goes in first, so the list is never empty.
    std::vector<const Kernels*> t{&kScalar};
    for (const Kernels* k : {sse2_kernels(), avx2_kernels(), simd128_kernels()}) {
      // A null table is one this build does not have.
      if (k) t.push_back(k);
    }
    return t;
  }();
  return tables;
}

}  // namespace tarnix::detail
