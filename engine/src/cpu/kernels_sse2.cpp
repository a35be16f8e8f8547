// SPDX-License-Identifier: MIT
// The SSE2 kernels (every x86-64): four pixels per register, the scalar arithmetic of
// pixel_math.h in 16-bit lanes; the last few pixels of a run go through the scalar forms.
#include "kernels.h"
#include "span_walk.h"

namespace tarnix::detail {

#if TARNIX_SSE2
namespace {

void blend_run(std::uint8_t* dst, const std::uint8_t* src, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) store4(dst + i * 4, over4(load4(src + i * 4), load4(dst + i * 4)));
  for (; i < n; ++i) store(dst + i * 4, over(load(src + i * 4), load(dst + i * 4)));
}

void blend_span_faded(std::uint8_t* dst, const std::uint8_t* src, int n, std::uint32_t opacity) {
  const __m128i f16 = _mm_set1_epi16(static_cast<short>(opacity));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    store4(dst + i * 4, over4(scale4(load4(src + i * 4), f16), load4(dst + i * 4)));
  }
  for (; i < n; ++i) store(dst + i * 4, over(scale(load(src + i * 4), opacity), load(dst + i * 4)));
}

void blend_colour(std::uint8_t* dst, std::uint32_t colour, int n) {
  const __m128i c = _mm_set1_epi32(static_cast<int>(colour));
  int i = 0;
  for (; i + 4 <= n; i += 4) store4(dst + i * 4, over4(c, load4(dst + i * 4)));
  for (; i < n; ++i) store(dst + i * 4, over(colour, load(dst + i * 4)));
}

void blend_rows(std::uint8_t* out, const std::uint8_t* a, const std::uint8_t* b, std::size_t n,
                std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const __m128i zero = _mm_setzero_si128();
  const __m128i g16 = _mm_set1_epi16(static_cast<short>(g)), f16 = _mm_set1_epi16(short(f));
  std::size_t k = 0;
  for (; k + 16 <= n; k += 16) {
    const __m128i va = load4(a + k), vb = load4(b + k);
    const __m128i lo = mix16(_mm_unpacklo_epi8(va, zero), _mm_unpacklo_epi8(vb, zero), g16, f16);
    const __m128i hi = mix16(_mm_unpackhi_epi8(va, zero), _mm_unpackhi_epi8(vb, zero), g16, f16);
    store4(out + k, _mm_packus_epi16(lo, hi));
  }
  for (; k < n; ++k) out[k] = static_cast<std::uint8_t>((a[k] * g + b[k] * f + 128) >> 8);
}

// A pixel's pair widened: the first texel's channels in lanes 0-3, the second's in 4-7, times
// 256 - f and f; the two halves added give the blend.
void resample_row(const std::uint8_t* texels, const ColumnPlan& plan, int first, int end,
                  std::uint32_t* out) {
  const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(0x80);
  auto pair = [&](int k) {
    const __m128i texels16 = _mm_unpacklo_epi8(
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + plan.column[k] * 4)), zero);
    return _mm_mullo_epi16(texels16, load4(plan.pair_weights + k * 8));
  };
  int i = first;
  for (; i + 2 <= end; i += 2) {
    const __m128i a = pair(i), b = pair(i + 1);
    __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
    sum = _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(sum, sum));
  }
  for (; i < end; ++i) {
    const std::uint8_t* p = texels + plan.column[i] * 4;
    out[i] = lerp(load(p), load(p + 4), plan.weight[i]);
  }
}

// Sample k of a group of four: its upper and lower texel pairs blended horizontally by (gx, fx),
// giving [top, bottom] in lanes 0-3 and 4-7, then times [gy, fy] by the unsigned high multiply.
template <int k>
inline __m128i vertical_terms4(const std::uint8_t* top, std::size_t stride, __m128i hx,
                               __m128i vy) {
  constexpr int pick = k * 0x55;
  const __m128i zero = _mm_setzero_si128();
  const __m128i upper =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
  const __m128i lower =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + stride)), zero);
  const __m128i h = _mm_shufflehi_epi16(_mm_shufflelo_epi16(hx, pick), pick);
  const __m128i v = _mm_shufflehi_epi16(_mm_shufflelo_epi16(vy, pick), pick);
  const __m128i a = _mm_mullo_epi16(upper, h), b = _mm_mullo_epi16(lower, h);
  const __m128i rows = _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
  return _mm_mulhi_epu16(rows, v);
}

// Two samples' vertical terms added and rounded to 8-bit range (lanes 0-3 and 4-7).
inline __m128i finish2(__m128i first, __m128i second) {
  const __m128i sum =
      _mm_add_epi16(_mm_unpacklo_epi64(first, second), _mm_unpackhi_epi64(first, second));
  const __m128i half = _mm_set1_epi16(1 << (kVerticalShift - 1));
  return _mm_srli_epi16(_mm_add_epi16(sum, half), kVerticalShift);
}

// Four samples at u + k * du, v + k * dv (k = 0..3): bilinear_sum for each.
void sample4_inside(const TexelSource& t, Fixed u, Fixed v, Fixed du, Fixed dv,
                    std::uint32_t* out) {
  // Inside, positions are below 2^29: they fit 32-bit lanes, and texel indices 16-bit pairs.
  const __m128i us = _mm_setr_epi32(int(u), int(u + du), int(u + 2 * du), int(u + 3 * du));
  const __m128i vs = _mm_setr_epi32(int(v), int(v + dv), int(v + 2 * dv), int(v + 3 * dv));
  const __m128i xy =
      _mm_or_si128(_mm_srai_epi32(us, 16), _mm_slli_epi32(_mm_srai_epi32(vs, 16), 16));
  // Texel indices y * width + x, taken out lane by lane (a store and reloads would stall).
  const __m128i index = _mm_madd_epi16(xy, _mm_set1_epi32(1 | t.width << 16));
  const __m128i byte = _mm_set1_epi32(0xFF), whole = _mm_set1_epi32(256);
  const __m128i fx = _mm_and_si128(_mm_srli_epi32(us, 8), byte);
  const __m128i fy = _mm_and_si128(_mm_srli_epi32(vs, 8), byte);
  const __m128i gx = _mm_sub_epi32(whole, fx), gy = _mm_sub_epi32(whole, fy);
  // [gx of samples 0-3, fx of samples 0-3] and [gy, fy] scaled for the high multiply.
  const __m128i hx = _mm_packs_epi32(gx, fx);
  const __m128i vy =
      _mm_packs_epi32(_mm_slli_epi32(gy, kVerticalShift), _mm_slli_epi32(fy, kVerticalShift));
  const std::size_t stride = static_cast<std::size_t>(t.width) * 4;
  auto at = [&](__m128i lane) {
    return t.pixels + static_cast<std::size_t>(_mm_cvtsi128_si32(lane)) * 4;
  };
  const __m128i s0 = vertical_terms4<0>(at(index), stride, hx, vy);
  const __m128i s1 = vertical_terms4<1>(at(_mm_shuffle_epi32(index, 1)), stride, hx, vy);
  const __m128i s2 = vertical_terms4<2>(at(_mm_shuffle_epi32(index, 2)), stride, hx, vy);
  const __m128i s3 = vertical_terms4<3>(at(_mm_shuffle_epi32(index, 3)), stride, hx, vy);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out),
                   _mm_packus_epi16(finish2(s0, s1), finish2(s2, s3)));
}

void sample_inside_run(const TexelSource& t, Fixed u, Fixed v, Fixed du, Fixed dv, int n,
                       std::uint32_t* out) {
  int k = 0;
  for (; k + 4 <= n; k += 4) sample4_inside(t, u + k * du, v + k * dv, du, dv, out + k);
  for (; k < n; ++k) out[k] = sample_inside(t, u + k * du, v + k * dv);
}

// Four pixels a register: each pixel's channels in 32-bit lanes, divided in floating point (exact:
// a quotient of integers below 2^17 by one up to 255 never rounds across a whole number), packed
// back with saturation, which is the scalar min(255).
inline __m128i unpremultiply4(__m128i px) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lo = _mm_unpacklo_epi8(px, zero), hi = _mm_unpackhi_epi8(px, zero);
  auto divide = [](__m128i c) {
    const __m128i a = _mm_shuffle_epi32(c, 0xFF);
    const __m128i n = _mm_add_epi32(_mm_sub_epi32(_mm_slli_epi32(c, 8), c), _mm_srli_epi32(a, 1));
    return _mm_cvttps_epi32(_mm_div_ps(_mm_cvtepi32_ps(n), _mm_cvtepi32_ps(a)));
  };
  const __m128i q = _mm_packus_epi16(
      _mm_packs_epi32(divide(_mm_unpacklo_epi16(lo, zero)), divide(_mm_unpackhi_epi16(lo, zero))),
      _mm_packs_epi32(divide(_mm_unpacklo_epi16(hi, zero)), divide(_mm_unpackhi_epi16(hi, zero))));
  const __m128i alpha = _mm_srli_epi32(px, 24);
  const __m128i keep = _mm_or_si128(
      _mm_or_si128(_mm_cmpeq_epi32(alpha, zero), _mm_cmpeq_epi32(alpha, _mm_set1_epi32(255))),
      _mm_set1_epi32(static_cast<int>(0xFF000000u)));
  return _mm_or_si128(_mm_and_si128(keep, px), _mm_andnot_si128(keep, q));
}

void unpremultiply(std::uint8_t* dst, const std::uint8_t* src, std::size_t n) {
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    const __m128i px = load4(src + i * 4);
    // Opaque pixels (most of a frame) stay as they are.
    const __m128i opaque =
        _mm_cmpeq_epi8(_mm_or_si128(px, _mm_set1_epi32(0x00FFFFFF)), _mm_set1_epi32(-1));
    store4(dst + i * 4, _mm_movemask_epi8(opaque) == 0xFFFF ? px : unpremultiply4(px));
  }
  unpremultiply_scalar(dst + i * 4, src + i * 4, n - i);
}

constexpr Kernels kSse2 = {
    Isa::Sse2,         "sse2",       blend_run,  walk_span<classify_sse2, blend_run>,
    blend_span_faded,  blend_colour, blend_rows, resample_row,
    sample_inside_run, unpremultiply};

}  // namespace

const Kernels* sse2_kernels() {
  return &kSse2;
}

#else

const Kernels* sse2_kernels() {
  return nullptr;
}

#endif

}  // namespace tarnix::detail
