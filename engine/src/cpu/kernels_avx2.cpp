// SPDX-License-Identifier: MIT
// The AVX2 kernels, chosen at run time on CPUs that have it: the SSE2 arithmetic on eight pixels
// per register, the SSE2 kernels finishing each run. AVX2 works on two 128-bit lanes, and every
// unpack here is undone by a pack in the same lane, so pixels keep their order. Built for x86-64
// with GCC or Clang; elsewhere the table is absent.
#include "kernels.h"
#include "span_walk.h"

#if TARNIX_SSE2 && defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define TARNIX_AVX2 1
#define TARNIX_AVX2_FN __attribute__((target("avx2")))
#endif

namespace tarnix::detail {

#if TARNIX_AVX2
namespace {
TARNIX_AVX2_FN inline __m256i load8(const void* p) {
  return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}

TARNIX_AVX2_FN inline void store8(void* p, __m256i v) {
  _mm256_storeu_si256(static_cast<__m256i*>(p), v);
}

// round(x / 255) per 16-bit lane (x <= 255 * 255).
TARNIX_AVX2_FN inline __m256i div255_16(__m256i x) {
  x = _mm256_add_epi16(x, _mm256_set1_epi16(0x80));
  return _mm256_srli_epi16(_mm256_add_epi16(x, _mm256_srli_epi16(x, 8)), 8);
}

TARNIX_AVX2_FN inline __m256i alphas16(__m256i p16) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(p16, 0xFF), 0xFF);
}

// Eight pixels of s + d * (255 - alpha(s)) / 255.
TARNIX_AVX2_FN inline __m256i over8(__m256i s, __m256i d) {
  const __m256i zero = _mm256_setzero_si256(), k255 = _mm256_set1_epi16(255);
  const __m256i ia_lo = _mm256_sub_epi16(k255, alphas16(_mm256_unpacklo_epi8(s, zero)));
  const __m256i ia_hi = _mm256_sub_epi16(k255, alphas16(_mm256_unpackhi_epi8(s, zero)));
  const __m256i lo = div255_16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(d, zero), ia_lo));
  const __m256i hi = div255_16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(d, zero), ia_hi));
  return _mm256_add_epi8(s, _mm256_packus_epi16(lo, hi));
}

// Eight pixels of every channel times f / 255.
TARNIX_AVX2_FN inline __m256i scale8(__m256i p, __m256i f16) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i lo = div255_16(_mm256_mullo_epi16(_mm256_unpacklo_epi8(p, zero), f16));
  const __m256i hi = div255_16(_mm256_mullo_epi16(_mm256_unpackhi_epi8(p, zero), f16));
  return _mm256_packus_epi16(lo, hi);
}

// (a * g + b * f + 128) >> 8 per 16-bit lane.
TARNIX_AVX2_FN inline __m256i mix16(__m256i a, __m256i b, __m256i g, __m256i f) {
  const __m256i sum = _mm256_add_epi16(_mm256_mullo_epi16(a, g), _mm256_mullo_epi16(b, f));
  return _mm256_srli_epi16(_mm256_add_epi16(sum, _mm256_set1_epi16(0x80)), 8);
}

// Two 8-byte pieces as one 128-bit value.
inline __m128i two_halves(const void* first, const void* second) {
  return _mm_unpacklo_epi64(_mm_loadl_epi64(static_cast<const __m128i*>(first)),
                            _mm_loadl_epi64(static_cast<const __m128i*>(second)));
}

// The SSE2 table, which finishes every run the AVX2 kernels leave.
const Kernels& sse2() {
  static const Kernels& k = *sse2_kernels();
  return k;
}

TARNIX_AVX2_FN void blend_run(std::uint8_t* dst, const std::uint8_t* src, int n) {
  int i = 0;
  for (; i + 8 <= n; i += 8) store8(dst + i * 4, over8(load8(src + i * 4), load8(dst + i * 4)));
  sse2().blend_run(dst + i * 4, src + i * 4, n - i);
}

TARNIX_AVX2_FN void blend_span_faded(std::uint8_t* dst, const std::uint8_t* src, int n,
                                     std::uint32_t opacity) {
  const __m256i f16 = _mm256_set1_epi16(static_cast<short>(opacity));
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    store8(dst + i * 4, over8(scale8(load8(src + i * 4), f16), load8(dst + i * 4)));
  }
  sse2().blend_span_faded(dst + i * 4, src + i * 4, n - i, opacity);
}

TARNIX_AVX2_FN void blend_colour(std::uint8_t* dst, std::uint32_t colour, int n) {
  const __m256i c = _mm256_set1_epi32(static_cast<int>(colour));
  int i = 0;
  for (; i + 8 <= n; i += 8) store8(dst + i * 4, over8(c, load8(dst + i * 4)));
  sse2().blend_colour(dst + i * 4, colour, n - i);
}

TARNIX_AVX2_FN void blend_rows(std::uint8_t* out, const std::uint8_t* a, const std::uint8_t* b,
                               std::size_t n, std::uint32_t f) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i g16 = _mm256_set1_epi16(static_cast<short>(256 - f));
  const __m256i f16 = _mm256_set1_epi16(static_cast<short>(f));
  std::size_t k = 0;
  for (; k + 32 <= n; k += 32) {
    const __m256i va = load8(a + k), vb = load8(b + k);
    const __m256i lo =
        mix16(_mm256_unpacklo_epi8(va, zero), _mm256_unpacklo_epi8(vb, zero), g16, f16);
    const __m256i hi =
        mix16(_mm256_unpackhi_epi8(va, zero), _mm256_unpackhi_epi8(vb, zero), g16, f16);
    store8(out + k, _mm256_packus_epi16(lo, hi));
  }
  sse2().blend_rows(out + k, a + k, b + k, n - k, f);
}

// Four pixels per round: pixels i, i+1 in the low lane and i+2, i+3 in the high one, each lane
// holding two widened pairs after the unpacks.
TARNIX_AVX2_FN void resample_row(const std::uint8_t* texels, const ColumnPlan& plan, int first,
                                 int end, std::uint32_t* out) {
  const __m256i zero = _mm256_setzero_si256(), half = _mm256_set1_epi16(0x80);
  const std::int32_t* column = plan.column;
  const std::uint16_t* pair_weights = plan.pair_weights;
  int i = first;
  for (; i + 4 <= end; i += 4) {
    // Pairs of pixels i, i+2 (low halves of the lanes) and i+1, i+3 (high halves).
    const __m256i pairs =
        _mm256_set_m128i(two_halves(texels + column[i + 2] * 4, texels + column[i + 3] * 4),
                         two_halves(texels + column[i] * 4, texels + column[i + 1] * 4));
    const __m256i w_even = _mm256_set_m128i(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(pair_weights + (i + 2) * 8)),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(pair_weights + i * 8)));
    const __m256i w_odd = _mm256_set_m128i(
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(pair_weights + (i + 3) * 8)),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(pair_weights + (i + 1) * 8)));
    const __m256i even = _mm256_mullo_epi16(_mm256_unpacklo_epi8(pairs, zero), w_even);
    const __m256i odd = _mm256_mullo_epi16(_mm256_unpackhi_epi8(pairs, zero), w_odd);
    // Per lane: first texels of both pixels, then second texels of both; their sum is the blend.
    __m256i sum =
        _mm256_add_epi16(_mm256_unpacklo_epi64(even, odd), _mm256_unpackhi_epi64(even, odd));
    sum = _mm256_srli_epi16(_mm256_add_epi16(sum, half), 8);
    const __m256i packed = _mm256_packus_epi16(sum, sum);
    // Lane 0 holds pixels i, i+1 in its low 8 bytes, lane 1 pixels i+2, i+3.
    const __m256i ordered = _mm256_permute4x64_epi64(packed, 0x08);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm256_castsi256_si128(ordered));
  }
  sse2().resample_row(texels, plan, i, end, out);
}

// Sample k (low lane) and k + 4 (high lane): upper and lower texel pairs blended horizontally,
// [top, bottom] per lane, times [gy, fy] by the unsigned high multiply.
template <int k>
TARNIX_AVX2_FN inline __m256i vertical_terms8(const std::uint8_t* first, const std::uint8_t* second,
                                              std::size_t stride, __m256i hx, __m256i vy) {
  constexpr int pick = k * 0x55;
  const __m256i upper = _mm256_cvtepu8_epi16(two_halves(first, second));
  const __m256i lower = _mm256_cvtepu8_epi16(two_halves(first + stride, second + stride));
  const __m256i h = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(hx, pick), pick);
  const __m256i v = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(vy, pick), pick);
  const __m256i a = _mm256_mullo_epi16(upper, h), b = _mm256_mullo_epi16(lower, h);
  const __m256i rows = _mm256_add_epi16(_mm256_unpacklo_epi64(a, b), _mm256_unpackhi_epi64(a, b));
  return _mm256_mulhi_epu16(rows, v);
}

// Per lane, two samples' vertical terms added and rounded to 8-bit range.
TARNIX_AVX2_FN inline __m256i finish2(__m256i first, __m256i second) {
  const __m256i sum =
      _mm256_add_epi16(_mm256_unpacklo_epi64(first, second), _mm256_unpackhi_epi64(first, second));
  const __m256i half = _mm256_set1_epi16(1 << (kVerticalShift - 1));
  return _mm256_srli_epi16(_mm256_add_epi16(sum, half), kVerticalShift);
}

TARNIX_AVX2_FN void sample8_inside(const std::uint8_t* pixels, int width, Fixed u, Fixed v,
                                   Fixed du, Fixed dv, std::uint32_t* out) {
  // Inside a texture, positions are below 2^29 and fit 32-bit lanes, and so do steps that keep
  // eight samples within a few texels; texel x, y fit 16-bit pairs.
  const __m256i k = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256i us =
      _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(u)),
                       _mm256_mullo_epi32(_mm256_set1_epi32(static_cast<int>(du)), k));
  const __m256i vs =
      _mm256_add_epi32(_mm256_set1_epi32(static_cast<int>(v)),
                       _mm256_mullo_epi32(_mm256_set1_epi32(static_cast<int>(dv)), k));
  const __m256i xy =
      _mm256_or_si256(_mm256_srai_epi32(us, 16), _mm256_slli_epi32(_mm256_srai_epi32(vs, 16), 16));
  const __m256i index = _mm256_madd_epi16(xy, _mm256_set1_epi32(1 | width << 16));
  const __m256i byte = _mm256_set1_epi32(0xFF), whole = _mm256_set1_epi32(256);
  const __m256i fx = _mm256_and_si256(_mm256_srli_epi32(us, 8), byte);
  const __m256i fy = _mm256_and_si256(_mm256_srli_epi32(vs, 8), byte);
  const __m256i gx = _mm256_sub_epi32(whole, fx), gy = _mm256_sub_epi32(whole, fy);
  // Per lane: [gx of its four samples, fx of them] and [gy, fy] scaled for the high multiply.
  const __m256i hx = _mm256_packs_epi32(gx, fx);
  const __m256i vy = _mm256_packs_epi32(_mm256_slli_epi32(gy, kVerticalShift),
                                        _mm256_slli_epi32(fy, kVerticalShift));
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  const __m128i low = _mm256_castsi256_si128(index), high = _mm256_extracti128_si256(index, 1);
  auto texel = [&](__m128i lanes, int k) {
    const int lane = k == 0   ? _mm_cvtsi128_si32(lanes)
                     : k == 1 ? _mm_cvtsi128_si32(_mm_shuffle_epi32(lanes, 1))
                     : k == 2 ? _mm_cvtsi128_si32(_mm_shuffle_epi32(lanes, 2))
                              : _mm_cvtsi128_si32(_mm_shuffle_epi32(lanes, 3));
    return pixels + static_cast<std::size_t>(lane) * 4;
  };
  const __m256i s0 = vertical_terms8<0>(texel(low, 0), texel(high, 0), stride, hx, vy);
  const __m256i s1 = vertical_terms8<1>(texel(low, 1), texel(high, 1), stride, hx, vy);
  const __m256i s2 = vertical_terms8<2>(texel(low, 2), texel(high, 2), stride, hx, vy);
  const __m256i s3 = vertical_terms8<3>(texel(low, 3), texel(high, 3), stride, hx, vy);
  // Per lane: samples 0-3 of that lane, in order.
  store8(out, _mm256_packus_epi16(finish2(s0, s1), finish2(s2, s3)));
}

TARNIX_AVX2_FN void sample_inside_run(const TexelSource& t, Fixed u, Fixed v, Fixed du, Fixed dv,
                                      int n, std::uint32_t* out) {
  if (n == 8) {
    sample8_inside(t.pixels, t.width, u, v, du, dv, out);
  } else {
    sse2().sample_inside(t, u, v, du, dv, n, out);
  }
}

TARNIX_AVX2_FN bool cpu_has_avx2() {
  return __builtin_cpu_supports("avx2");
}

// (c * 255 + a / 2) / a for the four channels of each pixel in 32-bit lanes.
TARNIX_AVX2_FN inline __m256i divide_by_alpha(__m256i c) {
  const __m256i a = _mm256_shuffle_epi32(c, 0xFF);
  const __m256i n =
      _mm256_add_epi32(_mm256_sub_epi32(_mm256_slli_epi32(c, 8), c), _mm256_srli_epi32(a, 1));
  return _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(n), _mm256_cvtepi32_ps(a)));
}

// The SSE2 form on eight pixels: the unpacks and packs stay within each 128-bit lane.
TARNIX_AVX2_FN inline __m256i unpremultiply8(__m256i px) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i lo = _mm256_unpacklo_epi8(px, zero), hi = _mm256_unpackhi_epi8(px, zero);
  const __m256i q =
      _mm256_packus_epi16(_mm256_packs_epi32(divide_by_alpha(_mm256_unpacklo_epi16(lo, zero)),
                                             divide_by_alpha(_mm256_unpackhi_epi16(lo, zero))),
                          _mm256_packs_epi32(divide_by_alpha(_mm256_unpacklo_epi16(hi, zero)),
                                             divide_by_alpha(_mm256_unpackhi_epi16(hi, zero))));
  const __m256i alpha = _mm256_srli_epi32(px, 24);
  const __m256i keep =
      _mm256_or_si256(_mm256_or_si256(_mm256_cmpeq_epi32(alpha, zero),
                                      _mm256_cmpeq_epi32(alpha, _mm256_set1_epi32(255))),
                      _mm256_set1_epi32(static_cast<int>(0xFF000000u)));
  return _mm256_blendv_epi8(q, px, keep);
}

TARNIX_AVX2_FN void unpremultiply(std::uint8_t* dst, const std::uint8_t* src, std::size_t n) {
  std::size_t i = 0;
  const __m256i alpha_bytes = _mm256_set1_epi32(static_cast<int>(0xFF000000u));
  for (; i + 8 <= n; i += 8) {
    const __m256i px = load8(src + i * 4);
    // Opaque pixels (most of a frame) stay as they are.
    const bool opaque = _mm256_testc_si256(px, alpha_bytes) != 0;
    store8(dst + i * 4, opaque ? px : unpremultiply8(px));
  }
  sse2().unpremultiply(dst + i * 4, src + i * 4, n - i);
}

constexpr Kernels kAvx2 = {
    Isa::Avx2,         "avx2",       blend_run,  walk_span<classify_sse2, blend_run>,
    blend_span_faded,  blend_colour, blend_rows, resample_row,
    sample_inside_run, unpremultiply};

}  // namespace

const Kernels* avx2_kernels() {
  static const bool yes = cpu_has_avx2();
  return yes ? &kAvx2 : nullptr;
}

#else

const Kernels* avx2_kernels() {
  return nullptr;
}

#endif

}  // namespace tarnix::detail
