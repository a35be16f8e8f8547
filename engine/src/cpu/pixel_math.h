// SPDX-License-Identifier: MIT
// Packed-pixel arithmetic shared by every kernel: the scalar forms are the reference, and each
// vector form computes exactly their bits. A pixel packed in a u32 holds R in the low byte and A in
// the high byte (little-endian RGBA8, premultiplied).
#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__))
#include <emmintrin.h>
#define TARNIX_SSE2 1
#endif

namespace tarnix::detail {

static_assert(std::endian::native == std::endian::little, "pixels are packed as little-endian u32");

// Two channels are worked on at once in the 16-bit lanes of 0x00FF00FF.
constexpr std::uint32_t kLanes = 0x00FF00FFu;

inline std::uint32_t load(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

inline void store(std::uint8_t* p, std::uint32_t v) {
  std::memcpy(p, &v, 4);
}

// Each 16-bit lane x <= 255 * 255 becomes round(x / 255).
inline std::uint32_t div255_lanes(std::uint32_t x) {
  x += 0x00800080u;
  return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// Every channel times f / 255 (f 0..255), rounded.
inline std::uint32_t scale(std::uint32_t p, std::uint32_t f) {
  return div255_lanes((p & kLanes) * f) | (div255_lanes(((p >> 8) & kLanes) * f) << 8);
}

// Premultiplied source-over: s + d * (255 - alpha(s)) / 255. Never exceeds 255 per channel.
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) {
  return s + scale(d, 255 - (s >> 24));
}

// p0 * (256 - f) / 256 + p1 * f / 256 per channel, rounded (f 0..256).
inline std::uint32_t lerp(std::uint32_t p0, std::uint32_t p1, std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const std::uint32_t rb = (p0 & kLanes) * g + (p1 & kLanes) * f + 0x00800080u;
  const std::uint32_t ag = ((p0 >> 8) & kLanes) * g + ((p1 >> 8) & kLanes) * f + 0x00800080u;
  return ((rb >> 8) & kLanes) | (ag & ~kLanes);
}

// Premultiplied to straight alpha, n pixels (dst may be src): what every table's unpremultiply
// gives, and their tails.
inline void unpremultiply_scalar(std::uint8_t* dst, const std::uint8_t* src, std::size_t n) {
  for (std::size_t i = 0; i < n * 4; i += 4) {
    const std::uint32_t a = src[i + 3];
    for (std::size_t c = 0; c < 4; ++c) {
      const std::uint32_t v = src[i + c];
      dst[i + c] = c == 3 || a == 0 || a == 255
                       ? static_cast<std::uint8_t>(v)
                       : static_cast<std::uint8_t>(std::min(255u, (v * 255 + a / 2) / a));
    }
  }
}

#if TARNIX_SSE2
// Pixels widened to 16-bit lanes, two per register half. Sums stay below 65536: a channel times a
// weight of at most 256, weights summing to 256, plus the rounding 128.

inline __m128i load4(const void* p) {
  return _mm_loadu_si128(static_cast<const __m128i*>(p));
}

inline void store4(void* p, __m128i v) {
  _mm_storeu_si128(static_cast<__m128i*>(p), v);
}

// round(x / 255) per 16-bit lane, as div255_lanes.
inline __m128i div255_16(__m128i x) {
  x = _mm_add_epi16(x, _mm_set1_epi16(0x80));
  return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Each pixel's alpha in all four of its lanes.
inline __m128i alphas16(__m128i p16) {
  return _mm_shufflehi_epi16(_mm_shufflelo_epi16(p16, 0xFF), 0xFF);
}

// Four pixels of `over`.
inline __m128i over4(__m128i s, __m128i d) {
  const __m128i zero = _mm_setzero_si128(), k255 = _mm_set1_epi16(255);
  const __m128i ia_lo = _mm_sub_epi16(k255, alphas16(_mm_unpacklo_epi8(s, zero)));
  const __m128i ia_hi = _mm_sub_epi16(k255, alphas16(_mm_unpackhi_epi8(s, zero)));
  const __m128i lo = div255_16(_mm_mullo_epi16(_mm_unpacklo_epi8(d, zero), ia_lo));
  const __m128i hi = div255_16(_mm_mullo_epi16(_mm_unpackhi_epi8(d, zero), ia_hi));
  return _mm_add_epi8(s, _mm_packus_epi16(lo, hi));
}

// Four pixels of `scale` by one factor f16 (f in every lane).
inline __m128i scale4(__m128i p, __m128i f16) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i lo = div255_16(_mm_mullo_epi16(_mm_unpacklo_epi8(p, zero), f16));
  const __m128i hi = div255_16(_mm_mullo_epi16(_mm_unpackhi_epi8(p, zero), f16));
  return _mm_packus_epi16(lo, hi);
}

// (a * g + b * f + 128) >> 8 per 16-bit lane.
inline __m128i mix16(__m128i a, __m128i b, __m128i g, __m128i f) {
  const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(a, g), _mm_mullo_epi16(b, f));
  return _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(0x80)), 8);
}
#endif

}  // namespace tarnix::detail
