// AVX2 twins of the compositor's widest row kernels, chosen at run time on CPUs that have it. Each
// computes exactly the bits of the scalar kernel it stands for, on whole blocks of pixels, and
// returns how many it did; the caller finishes the rest.
#pragma once

#include <cstddef>
#include <cstdint>

namespace tarnix::detail::avx2 {

// Whether this CPU runs AVX2 (always false where the kernels are not built).
bool available();

// Premultiplied source-over of src onto dst.
int blend_run(std::uint8_t* dst, const std::uint8_t* src, int n);
// The same with src scaled by opacity / 255 first.
int blend_run_faded(std::uint8_t* dst, const std::uint8_t* src, int n, std::uint32_t opacity);
// out = (a * (256 - f) + b * f + 128) >> 8 per byte.
std::size_t blend_rows(std::uint8_t* out, const std::uint8_t* a, const std::uint8_t* b,
                       std::size_t n, std::uint32_t f);
// Pixels [first, end) of a horizontally resampled row: pixel i blends the texel pair at
// texels + column[i] * 4 by pair_weights[i * 8 ..] (256 - f four times, f four times). Returns the
// pixel it stopped at.
int resample_pairs(const std::uint8_t* texels, const std::int32_t* column,
                   const std::uint16_t* pair_weights, int first, int end, std::uint32_t* out);

// Eight bilinear samples at 16.16 texel positions (u + k * du, v + k * dv), k = 0..7, every one
// with its two texel pairs inside the `width`-texel-wide texture at `pixels`; the bits of the
// compositor's sample_inside for each.
void sample8_inside(const std::uint8_t* pixels, int width, std::int64_t u, std::int64_t v,
                    std::int64_t du, std::int64_t dv, std::uint32_t* out);

}  // namespace tarnix::detail::avx2
