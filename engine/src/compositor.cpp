// The compositor's pixel pipeline: premultiplied source-over in integer arithmetic (four pixels at
// a time with SSE2, eight with AVX2 where the CPU has it, the same bits as the scalar code), rows
// that skip their clear ends and copy their opaque runs, and bilinear sampling stepped in 16.16
// fixed point from a start that does not depend on the clip. A quad is clipped first, so an
// off-screen (parked) sprite costs nothing, and a pixel's value never depends on the clip.
//
// Sections: [pixels] packed-pixel arithmetic · [vectors] SSE2 kernels · [spans] row kernels ·
// [sampling] bilinear rows · [quads] set-up and clipping · [translated] exact placements ·
// [turned] any affine map · [stretched] axis-aligned scaling and its cache · [drawing] · [fills].
#include "compositor.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "compositor_avx2.h"
#include "tarnix/texture.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define TARNIX_SSE2 1
#endif

namespace tarnix::detail {

PixelBox PixelBox::intersect(const PixelBox& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelBox PixelBox::unite(const PixelBox& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// Facts of textures not drawn for this many frames are forgotten.
constexpr std::uint64_t kFactFrames = 120;

void DrawScratch::end_frame() {
  ++frame;
  std::erase_if(facts, [&](const auto& e) { return e.second.last_frame + kFactFrames < frame; });
}

namespace {

static_assert(std::endian::native == std::endian::little, "pixels are packed as little-endian u32");

// --- [pixels] ---
// A pixel packed in a u32 holds R in the low byte and A in the high byte. Two channels are worked
// on at once in the 16-bit lanes of 0x00FF00FF. These are the reference: every vector kernel
// computes exactly the same bits.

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

// --- [vectors] ---
// Pixels widened to 16-bit lanes, two per register half. Sums stay below 65536: a channel times a
// weight of at most 256, weights summing to 256, plus the rounding 128.

#if TARNIX_SSE2
inline __m128i load4(const std::uint8_t* p) {
  return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
}

inline void store4(std::uint8_t* p, __m128i v) {
  _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v);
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

// --- [spans] ---
// n pixels from `src` onto `dst`. Blocks of 8 skip whole transparent runs or copy whole opaque
// ones.

constexpr int kBlock = 8;

enum class BlockKind { Transparent, Opaque, Mixed };

// Only alpha is looked at: a premultiplied pixel of alpha 0 is all zero.
inline BlockKind classify(const std::uint8_t* src) {
#if TARNIX_SSE2
  const __m128i a = load4(src), b = load4(src + 16);
  const __m128i any = _mm_or_si128(a, b), all = _mm_and_si128(a, b);
  const int none = _mm_movemask_epi8(_mm_cmpeq_epi8(any, _mm_setzero_si128())) & 0x8888;
  if (none == 0x8888) return BlockKind::Transparent;
  const int full = _mm_movemask_epi8(_mm_cmpeq_epi8(all, _mm_set1_epi8(-1))) & 0x8888;
  return full == 0x8888 ? BlockKind::Opaque : BlockKind::Mixed;
#else
  std::uint32_t all = ~0u, any = 0;
  for (int k = 0; k < kBlock; ++k) {
    const std::uint32_t p = load(src + k * 4);
    all &= p;
    any |= p;
  }
  if ((any >> 24) == 0) return BlockKind::Transparent;
  return (all >> 24) == 0xFFu ? BlockKind::Opaque : BlockKind::Mixed;
#endif
}

// Plain source-over of n pixels.
void blend_run(std::uint8_t* dst, const std::uint8_t* src, int n) {
  int i = avx2::available() ? avx2::blend_run(dst, src, n) : 0;
#if TARNIX_SSE2
  for (; i + 4 <= n; i += 4) store4(dst + i * 4, over4(load4(src + i * 4), load4(dst + i * 4)));
#endif
  for (; i < n; ++i) store(dst + i * 4, over(load(src + i * 4), load(dst + i * 4)));
}

// Transparent blocks are skipped, opaque ones copied, runs of mixed blocks blended together.
void blend_span(std::uint8_t* dst, const std::uint8_t* src, int n) {
  int i = 0;
  while (i + kBlock <= n) {
    const BlockKind kind = classify(src + i * 4);
    if (kind == BlockKind::Mixed) {
      int end = i + kBlock;
      while (end + kBlock <= n && classify(src + end * 4) == BlockKind::Mixed) end += kBlock;
      blend_run(dst + i * 4, src + i * 4, end - i);
      i = end;
      continue;
    }
    if (kind == BlockKind::Opaque) std::memcpy(dst + i * 4, src + i * 4, kBlock * 4);
    i += kBlock;
  }
  blend_run(dst + i * 4, src + i * 4, n - i);
}

void blend_span_faded(std::uint8_t* dst, const std::uint8_t* src, int n, std::uint32_t opacity) {
  int i = avx2::available() ? avx2::blend_run_faded(dst, src, n, opacity) : 0;
#if TARNIX_SSE2
  const __m128i f16 = _mm_set1_epi16(static_cast<short>(opacity));
  for (; i + 4 <= n; i += 4) {
    store4(dst + i * 4, over4(scale4(load4(src + i * 4), f16), load4(dst + i * 4)));
  }
#endif
  for (; i < n; ++i) store(dst + i * 4, over(scale(load(src + i * 4), opacity), load(dst + i * 4)));
}

// Row copies in fixed 32-byte moves: a row is short, and libc's string copy of a few kilobytes
// falls back to `rep movsb`, which is many times slower than this on some CPUs.
void copy_span(std::uint8_t* dst, const std::uint8_t* src, int n) {
  int i = 0;
  for (; i + kBlock <= n; i += kBlock) std::memcpy(dst + i * 4, src + i * 4, kBlock * 4);
  for (; i < n; ++i) std::memcpy(dst + i * 4, src + i * 4, 4);
}

// The one place spans are written: copy when nothing shows through, else blend.
void write_span(std::uint8_t* dst, const std::uint8_t* src, int n, bool opaque,
                std::uint32_t opacity) {
  if (opacity == 255 && opaque) {
    copy_span(dst, src, n);
  } else if (opacity == 255) {
    blend_span(dst, src, n);
  } else {
    blend_span_faded(dst, src, n, opacity);
  }
}

// --- [sampling] ---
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

// The four texels and four weights of one bilinear sample at 16.16 texel coordinates (texel
// centres at integer positions), the neighbours clamped to the texture. Weights are 8-bit and sum
// to 256, so flat areas stay exact.
struct Footprint {
  std::uint32_t p00, p01, p10, p11;
  std::uint32_t w00, w01, w10, w11;
};

inline Footprint footprint(const TexelSource& t, Fixed su, Fixed sv) {
  const std::uint32_t fx = weight_of(su), fy = weight_of(sv);
  const int xa = texel_index(su, 0, t.width), xb = texel_index(su, 1, t.width);
  const int ya = texel_index(sv, 0, t.height), yb = texel_index(sv, 1, t.height);
  const std::uint8_t* row_a = t.pixels + static_cast<std::size_t>(ya) * t.width * 4;
  const std::uint8_t* row_b = t.pixels + static_cast<std::size_t>(yb) * t.width * 4;
  Footprint f{load(row_a + xa * 4),           load(row_a + xb * 4),
              load(row_b + xa * 4),           load(row_b + xb * 4),
              ((256 - fx) * (256 - fy)) >> 8, (fx * (256 - fy)) >> 8,
              ((256 - fx) * fy) >> 8,         0};
  f.w11 = 256 - f.w00 - f.w01 - f.w10;
  return f;
}

inline std::uint32_t sample(const TexelSource& t, Fixed su, Fixed sv) {
  const Footprint f = footprint(t, su, sv);
  const std::uint32_t rb = (f.p00 & kLanes) * f.w00 + (f.p01 & kLanes) * f.w01 +
                           (f.p10 & kLanes) * f.w10 + (f.p11 & kLanes) * f.w11;
  const std::uint32_t ag = ((f.p00 >> 8) & kLanes) * f.w00 + ((f.p01 >> 8) & kLanes) * f.w01 +
                           ((f.p10 >> 8) & kLanes) * f.w10 + ((f.p11 >> 8) & kLanes) * f.w11;
  return (((rb + 0x00800080u) >> 8) & kLanes) | ((ag + 0x00800080u) & ~kLanes);
}

// The sample at (u, v) when its texels are two pairs inside the texture (no edge clamping).
inline std::uint32_t sample_inside(const TexelSource& t, Fixed u, Fixed v) {
  const std::uint32_t fx = weight_of(u), fy = weight_of(v);
  const std::uint64_t w00 = ((256 - fx) * (256 - fy)) >> 8, w01 = (fx * (256 - fy)) >> 8;
  const std::uint64_t w10 = ((256 - fx) * fy) >> 8, w11 = 256 - w00 - w01 - w10;
  const std::uint8_t* top =
      t.pixels +
      (static_cast<std::size_t>(v >> 16) * t.width + static_cast<std::size_t>(u >> 16)) * 4;
  const std::uint8_t* bottom = top + static_cast<std::size_t>(t.width) * 4;
#if TARNIX_SSE2
  const __m128i zero = _mm_setzero_si128();
  const __m128i upper =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
  const __m128i lower =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom)), zero);
  const std::uint64_t packed = w00 | w01 << 16 | w10 << 32 | w11 << 48;
  const __m128i w = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(&packed));
  const __m128i doubled = _mm_unpacklo_epi16(w, w);
  const __m128i upper_w = _mm_unpacklo_epi32(doubled, doubled);  // w00 x4, w01 x4
  const __m128i lower_w = _mm_unpackhi_epi32(doubled, doubled);  // w10 x4, w11 x4
  __m128i sum = _mm_add_epi16(_mm_mullo_epi16(upper, upper_w), _mm_mullo_epi16(lower, lower_w));
  sum = _mm_add_epi16(sum, _mm_srli_si128(sum, 8));
  sum = _mm_srli_epi16(_mm_add_epi16(sum, _mm_set1_epi16(0x80)), 8);
  return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
#else
  const Footprint f{load(top),          load(top + 4),      load(bottom),       load(bottom + 4),
                    std::uint32_t(w00), std::uint32_t(w01), std::uint32_t(w10), std::uint32_t(w11)};
  const std::uint32_t rb = (f.p00 & kLanes) * f.w00 + (f.p01 & kLanes) * f.w01 +
                           (f.p10 & kLanes) * f.w10 + (f.p11 & kLanes) * f.w11;
  const std::uint32_t ag = ((f.p00 >> 8) & kLanes) * f.w00 + ((f.p01 >> 8) & kLanes) * f.w01 +
                           ((f.p10 >> 8) & kLanes) * f.w10 + ((f.p11 >> 8) & kLanes) * f.w11;
  return (((rb + 0x00800080u) >> 8) & kLanes) | ((ag + 0x00800080u) & ~kLanes);
#endif
}

#if TARNIX_SSE2
// Sample k of a group of four: its two texel pairs times its weights (lanes 0-3 hold the sum).
template <int k>
inline __m128i weighted4(const std::uint8_t* top, std::size_t stride, __m128i upper_weights,
                         __m128i lower_weights) {
  constexpr int pick = k * 0x55;
  const __m128i zero = _mm_setzero_si128();
  const __m128i upper =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top)), zero);
  const __m128i lower =
      _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + stride)), zero);
  const __m128i uw = _mm_shufflehi_epi16(_mm_shufflelo_epi16(upper_weights, pick), pick);
  const __m128i lw = _mm_shufflehi_epi16(_mm_shufflelo_epi16(lower_weights, pick), pick);
  const __m128i sum = _mm_add_epi16(_mm_mullo_epi16(upper, uw), _mm_mullo_epi16(lower, lw));
  return _mm_add_epi16(sum, _mm_srli_si128(sum, 8));
}

// Four samples at u + k * du, v + k * dv (k = 0..3) whose texels are all pairs inside the texture,
// the same bits as sample_inside for each.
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
  // Products of values up to 256 held in the low halves of 32-bit lanes (the high halves are 0).
  const __m128i w00 = _mm_srli_epi32(_mm_madd_epi16(gx, gy), 8);
  const __m128i w01 = _mm_srli_epi32(_mm_madd_epi16(fx, gy), 8);
  const __m128i w10 = _mm_srli_epi32(_mm_madd_epi16(gx, fy), 8);
  const __m128i w11 = _mm_sub_epi32(_mm_sub_epi32(_mm_sub_epi32(whole, w00), w01), w10);
  const __m128i upper_w = _mm_packs_epi32(w00, w01), lower_w = _mm_packs_epi32(w10, w11);
  const std::size_t stride = static_cast<std::size_t>(t.width) * 4;
  auto at = [&](__m128i lane) {
    return t.pixels + static_cast<std::size_t>(_mm_cvtsi128_si32(lane)) * 4;
  };
  const __m128i s0 = weighted4<0>(at(index), stride, upper_w, lower_w);
  const __m128i s1 = weighted4<1>(at(_mm_shuffle_epi32(index, 1)), stride, upper_w, lower_w);
  const __m128i s2 = weighted4<2>(at(_mm_shuffle_epi32(index, 2)), stride, upper_w, lower_w);
  const __m128i s3 = weighted4<3>(at(_mm_shuffle_epi32(index, 3)), stride, upper_w, lower_w);
  const __m128i half = _mm_set1_epi16(0x80);
  const __m128i first = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(s0, s1), half), 8);
  const __m128i second = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(s2, s3), half), 8);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(out), _mm_packus_epi16(first, second));
}
#endif

// Walks one row of samples. Samples whose texels are all inside the texture are taken in groups
// that move less than a tile along each axis, so that a group's samples have their first texels in
// the 2 x 2 tiles at the smaller corner of its first and last: when those are clear the group is
// zero. Samples at the texture's edge are clamped and taken one by one.
class RowSampler {
 public:
  RowSampler(const TexelSource& t, const ClearTiles& tiles, Fixed du, Fixed dv)
      : t_(t), tiles_(tiles), du_(du), dv_(dv) {
    constexpr Fixed kTileSpan = Fixed{1} << (16 + ClearTiles::kShift);
    const Fixed step = std::max<Fixed>({std::abs(du), std::abs(dv), 1});
    group_ = static_cast<int>(std::clamp<Fixed>((kTileSpan - 1) / step + 1, 1, kGroup));
    // The vector kernels hold positions in 32-bit lanes and texel coordinates in 16-bit ones.
    vectors_ = t.width <= kMaxVectorSide && t.height <= kMaxVectorSide;
  }

  // n samples from (u, v) into out; emit(first, count) is called for each run of them not known to
  // be zero (the others are not written).
  template <typename Emit>
  void row(std::uint32_t* out, int n, Fixed u, Fixed v, Emit&& emit) const {
    int i = 0, live = -1;
    auto end_live = [&] {
      if (live >= 0) emit(live, i - live);
      live = -1;
    };
    while (i < n) {
      const Fixed lu = u + (group_ - 1) * du_, lv = v + (group_ - 1) * dv_;
      if (i + group_ <= n && inside(u, v) && inside(lu, lv)) {
        if (clear_group(u, v, lu, lv)) {
          end_live();
        } else {
          if (live < 0) live = i;
          group(out + i, u, v);
        }
        i += group_, u += group_ * du_, v += group_ * dv_;
      } else {
        if (live < 0) live = i;
        out[i++] = clamped(u, v);
        u += du_, v += dv_;
      }
    }
    end_live();
  }

 private:
  static constexpr Fixed kGroup = 8;
  static constexpr int kMaxVectorSide = 8192;

  bool inside(Fixed u, Fixed v) const {
    return static_cast<std::uint64_t>(u >> 16) < static_cast<std::uint64_t>(t_.width - 1) &&
           static_cast<std::uint64_t>(v >> 16) < static_cast<std::uint64_t>(t_.height - 1);
  }

  // Whether every sample of the group from (u, v) to (lu, lv) is zero.
  bool clear_group(Fixed u, Fixed v, Fixed lu, Fixed lv) const {
    const auto tx = static_cast<std::size_t>(std::min(u, lu) >> (16 + ClearTiles::kShift));
    const auto ty = static_cast<std::size_t>(std::min(v, lv) >> (16 + ClearTiles::kShift));
    return tiles_.clear_blocks[ty * tiles_.columns + tx] != 0;
  }

  void group(std::uint32_t* out, Fixed u, Fixed v) const {
    int k = 0;
    if (vectors_ && group_ == 8 && avx2::available()) {
      avx2::sample8_inside(t_.pixels, t_.width, u, v, du_, dv_, out);
      return;
    }
#if TARNIX_SSE2
    for (; vectors_ && k + 4 <= group_; k += 4) {
      sample4_inside(t_, u + k * du_, v + k * dv_, du_, dv_, out + k);
    }
#endif
    for (; k < group_; ++k) out[k] = sample_inside(t_, u + k * du_, v + k * dv_);
  }

  std::uint32_t clamped(Fixed u, Fixed v) const {
    const int tx = texel_index(u, 0, t_.width) >> ClearTiles::kShift;
    const int ty = texel_index(v, 0, t_.height) >> ClearTiles::kShift;
    return tiles_.clear[static_cast<std::size_t>(ty) * tiles_.columns + tx] ? 0 : sample(t_, u, v);
  }

  const TexelSource& t_;
  const ClearTiles& tiles_;
  Fixed du_, dv_;
  int group_;
  bool vectors_;
};

// Byte-wise a * (256 - f) / 256 + b * f / 256 over n bytes: one texel row blended into the next.
void blend_rows(std::uint8_t* out, const std::uint8_t* a, const std::uint8_t* b, std::size_t n,
                std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  std::size_t k = avx2::available() ? avx2::blend_rows(out, a, b, n, f) : 0;
#if TARNIX_SSE2
  const __m128i zero = _mm_setzero_si128();
  const __m128i g16 = _mm_set1_epi16(static_cast<short>(g)), f16 = _mm_set1_epi16(short(f));
  for (; k + 16 <= n; k += 16) {
    const __m128i va = load4(a + k), vb = load4(b + k);
    const __m128i lo = mix16(_mm_unpacklo_epi8(va, zero), _mm_unpacklo_epi8(vb, zero), g16, f16);
    const __m128i hi = mix16(_mm_unpackhi_epi8(va, zero), _mm_unpackhi_epi8(vb, zero), g16, f16);
    store4(out + k, _mm_packus_epi16(lo, hi));
  }
#endif
  for (; k < n; ++k) out[k] = static_cast<std::uint8_t>((a[k] * g + b[k] * f + 128) >> 8);
}

// --- [quads] ---

PixelBox clip_box(const Xform& m, double w, double h, const Surface& s) {
  const double xs[4] = {m.tx, m.a * w + m.tx, m.c * h + m.tx, m.a * w + m.c * h + m.tx};
  const double ys[4] = {m.ty, m.b * w + m.ty, m.d * h + m.ty, m.b * w + m.d * h + m.ty};
  const auto [xmin, xmax] = std::minmax_element(xs, xs + 4);
  const auto [ymin, ymax] = std::minmax_element(ys, ys + 4);
  // Compared in double first: parked nodes sit far beyond the int range of a surface.
  auto clamp_to = [](double v, int hi) { return static_cast<int>(std::clamp(v, 0.0, double(hi))); };
  return {clamp_to(std::floor(*xmin), s.width), clamp_to(std::floor(*ymin), s.height),
          clamp_to(std::ceil(*xmax), s.width), clamp_to(std::ceil(*ymax), s.height)};
}

// For pixel centres x + 0.5 on one row, the range where lo <= k*x + off < hi, intersected with
// [first, last).
void narrow(double k, double off, double lo, double hi, double& first, double& last) {
  if (k == 0) {
    if (off < lo || off >= hi) last = first;
    return;
  }
  double a = (lo - off) / k, b = (hi - off) / k;
  if (k < 0) std::swap(a, b);
  first = std::max(first, std::ceil(a - 0.5));
  last = std::min(last, std::ceil(b - 0.5));
}

bool near_integer(double v) {
  return std::abs(v - std::round(v)) < 1.0 / 512.0;
}

constexpr double kEps = 1e-5;

bool axis_aligned(const TexelMap& m) {
  return std::abs(m.b) < kEps && std::abs(m.c) < kEps;
}

bool exact_translation(const TexelMap& m) {
  return axis_aligned(m) && std::abs(m.a - 1) < kEps && std::abs(m.d - 1) < kEps &&
         near_integer(m.e) && near_integer(m.f);
}

// Texel space = scale(tw / w, -th / h) then down by th, applied after pixels -> local.
bool texel_map(const Xform& m, double w, double h, int tw, int th, TexelMap& out) {
  const double det = m.a * m.d - m.b * m.c;
  if (det == 0 || !std::isfinite(det)) return false;
  const double ia = m.d / det, ib = -m.b / det, ic = -m.c / det, id = m.a / det;
  const double itx = (m.c * m.ty - m.d * m.tx) / det, ity = (m.b * m.tx - m.a * m.ty) / det;
  const double su = tw / w, sv = -th / h;
  out = {ia * su, ib * sv, ic * su, id * sv, itx * su, ity * sv + th};
  return true;
}

// Pixel extents beyond this are never cached (and cannot be drawn whole anyway).
constexpr double kMaxPlanSide = 1 << 24;

StretchPlan stretch_plan(const TexelMap& map, int tw, int th) {
  const double xa = -map.e / map.a, xb = (tw - map.e) / map.a;
  const double ya = -map.f / map.d, yb = (th - map.f) / map.d;
  auto lo = [](double p, double q) {
    return std::floor(std::clamp(std::min(p, q), -0x1p40, 0x1p40));
  };
  auto extent = [](double p, double q, double origin) {
    return static_cast<int>(std::min(std::ceil(std::max(p, q)) - origin, kMaxPlanSide));
  };
  const double x0 = lo(xa, xb), y0 = lo(ya, yb);
  return {map.a,
          map.d,
          map.e + map.a * x0,
          map.f + map.d * y0,
          static_cast<std::int64_t>(x0),
          static_cast<std::int64_t>(y0),
          extent(xa, xb, x0),
          extent(ya, yb, y0)};
}

// The surface pixels of `within` that a stretched quad covers: those whose centres map inside the
// texture.
PixelBox stretched_pixels(const StretchPlan& p, int tw, int th, const PixelBox& within) {
  double first = within.x0 - p.x0, last = within.x1 - p.x0;
  double top = within.y0 - p.y0, bottom = within.y1 - p.y0;
  narrow(p.a, p.e, 0, tw, first, last);
  narrow(p.d, p.f, 0, th, top, bottom);
  if (first >= last || top >= bottom) return {};
  return {static_cast<int>(first + p.x0), static_cast<int>(top + p.y0),
          static_cast<int>(last + p.x0), static_cast<int>(bottom + p.y0)};
}

TextureFacts& facts_of(const Texture& texture, DrawScratch& scratch) {
  TextureFacts& facts = scratch.facts[texture.id()];
  facts.last_frame = scratch.frame;
  if (facts.rows.empty()) {
    facts.rows = row_spans(texture.pixels().data(), texture.width(), texture.height());
  }
  return facts;
}

// --- [translated] ---
// Exact integer placements copy texel rows: opaque textures whole, others by their row spans
// (nothing where the row is clear, a copy over its opaque run, a blend elsewhere).

inline std::uint8_t* pixel(Surface& s, int x, int y) {
  return s.pixels + (static_cast<std::size_t>(y) * s.width + x) * 4;
}

inline const std::uint8_t* texel(const Texture& t, int x, int y) {
  return t.pixels().data() + (static_cast<std::size_t>(y) * t.width() + x) * 4;
}

// The pixels of surface row y that `cover` copies from its row's opaque run, within `box`.
std::pair<int, int> covered(const PreparedQuad& cover, const std::vector<RowSpan>& spans,
                            const PixelBox& box, int y) {
  if (y < cover.bounds.y0 || y >= cover.bounds.y1) return {0, 0};
  const RowSpan& span = spans[static_cast<std::size_t>(y + cover.oy)];
  const PixelBox within = cover.bounds.intersect(box);
  return {std::max(span.solid_left - cover.ox, within.x0),
          std::min(span.solid_right - cover.ox, within.x1)};
}

// An opaque texture copied row by row; the part of a row that `cover` paints over opaquely later is
// left alone.
void draw_copied(Surface& s, const PreparedQuad& q, const PixelBox& box, const PreparedQuad* cover,
                 const std::vector<RowSpan>* cover_spans) {
  for (int y = box.y0; y < box.y1; ++y) {
    auto [skip0, skip1] = cover ? covered(*cover, *cover_spans, box, y) : std::pair{0, 0};
    if (skip0 >= skip1) skip0 = skip1 = box.x1;
    const int first = box.x0, first_end = std::max(first, skip0), second = std::max(first, skip1);
    write_span(pixel(s, first, y), texel(*q.texture, first + q.ox, y + q.oy), first_end - first,
               true, q.opacity);
    write_span(pixel(s, second, y), texel(*q.texture, second + q.ox, y + q.oy), box.x1 - second,
               true, q.opacity);
  }
}

void draw_translated(Surface& s, const PreparedQuad& q, const PixelBox& box,
                     const std::vector<RowSpan>& spans) {
  for (int y = box.y0; y < box.y1; ++y) {
    const RowSpan& span = spans[static_cast<std::size_t>(y + q.oy)];
    const int x0 = std::max(box.x0, span.left - q.ox), x1 = std::min(box.x1, span.right - q.ox);
    if (x0 >= x1) continue;
    std::uint8_t* dst = pixel(s, x0, y);
    const std::uint8_t* src = texel(*q.texture, x0 + q.ox, y + q.oy);
    if (q.opacity != 255) {
      blend_span_faded(dst, src, x1 - x0, q.opacity);
      continue;
    }
    const int s0 = std::clamp(span.solid_left - q.ox, x0, x1);
    const int s1 = std::clamp(span.solid_right - q.ox, s0, x1);
    blend_span(dst, src, s0 - x0);
    copy_span(dst + (s0 - x0) * 4, src + (s0 - x0) * 4, s1 - s0);
    blend_span(dst + (s1 - x0) * 4, src + (s1 - x0) * 4, x1 - s1);
  }
}

// --- [turned] ---
// Any other affine map: every row is sampled along a line through the texture. The row's span and
// its first sample come from the quad alone; the clip only picks which of them are written.

// The clear tiles of a texture, made the first time it is drawn turned. A texel is read by the
// samples whose first texel is itself or the one to the left or above, so it clears the tiles of
// both.
const ClearTiles& clear_tiles(const Texture& texture, TextureFacts& facts) {
  ClearTiles& tiles = facts.tiles;
  if (tiles.columns != 0) return tiles;
  const int w = texture.width(), h = texture.height(), shift = ClearTiles::kShift;
  tiles.columns = ((w - 1) >> shift) + 1;
  tiles.clear.assign(static_cast<std::size_t>(tiles.columns) * (((h - 1) >> shift) + 1), 1);
  std::vector<std::uint8_t> read(tiles.columns);
  for (int y = 0; y < h; ++y) {
    std::fill(read.begin(), read.end(), 0);
    const std::uint8_t* row = texture.pixels().data() + static_cast<std::size_t>(y) * w * 4;
    for (int x = 0; x < w; ++x) {
      if (load(row + x * 4) == 0) continue;
      read[x >> shift] = 1;
      read[std::max(0, x - 1) >> shift] = 1;
    }
    for (int ty = std::max(0, y - 1) >> shift; ty <= y >> shift; ++ty) {
      std::uint8_t* clear = tiles.clear.data() + static_cast<std::size_t>(ty) * tiles.columns;
      for (int tx = 0; tx < tiles.columns; ++tx) clear[tx] &= static_cast<std::uint8_t>(!read[tx]);
    }
  }
  // Tiles past the last row or column hold no first texel: they count as clear.
  const int columns = tiles.columns, rows = static_cast<int>(tiles.clear.size()) / columns;
  auto clear_at = [&](int tx, int ty) {
    return tx >= columns || ty >= rows || tiles.clear[static_cast<std::size_t>(ty) * columns + tx];
  };
  tiles.clear_blocks.resize(tiles.clear.size());
  for (int ty = 0; ty < rows; ++ty) {
    for (int tx = 0; tx < columns; ++tx) {
      tiles.clear_blocks[static_cast<std::size_t>(ty) * columns + tx] =
          clear_at(tx, ty) && clear_at(tx + 1, ty) && clear_at(tx, ty + 1) &&
          clear_at(tx + 1, ty + 1);
    }
  }
  return tiles;
}

// Samples the rows of `rows` (within the quad's bounds) between clip_x0 and clip_x1 and hands each
// run of them that is not known to be zero to write(y, x, n, samples).
template <typename Write, typename Skip>
void turned_rows(const PreparedQuad& q, const PixelBox& rows, int clip_x0, int clip_x1,
                 TextureFacts& facts, DrawScratch& scratch, Write&& write, Skip&& skip) {
  const Texture& texture = *q.texture;
  const TexelSource t{texture.pixels().data(), texture.width(), texture.height()};
  const ClearTiles& tiles = clear_tiles(texture, facts);
  if (scratch.row.size() < static_cast<std::size_t>(q.bounds.x1 - q.bounds.x0)) {
    scratch.row.resize(static_cast<std::size_t>(q.bounds.x1 - q.bounds.x0));
  }
  const TexelMap& map = q.map;
  const Fixed du = to_fixed(map.a), dv = to_fixed(map.b);
  const RowSampler sampler(t, tiles, du, dv);
  for (int y = rows.y0; y < rows.y1; ++y) {
    const double cy = y + 0.5;
    const double u_off = map.c * cy + map.e, v_off = map.d * cy + map.f;
    double first = q.bounds.x0, last = q.bounds.x1;
    narrow(map.a, u_off, 0, t.width, first, last);
    narrow(map.b, v_off, 0, t.height, first, last);
    if (first >= last) continue;
    const int start = static_cast<int>(first);
    const int x0 = std::max(start, clip_x0), x1 = std::min(static_cast<int>(last), clip_x1);
    if (x0 >= x1) continue;
    const double cx = start + 0.5;
    // Sample positions are offset by half a texel so that texel centres sit on integers.
    const Fixed su = to_fixed(map.a * cx + u_off - 0.5), sv = to_fixed(map.b * cx + v_off - 0.5);
    const auto* samples = reinterpret_cast<const std::uint8_t*>(scratch.row.data());
    // The pixels from `from` to `to`, sampled from the row's own start.
    auto part = [&](int from, int to) {
      if (from >= to) return;
      const Fixed k = from - start;
      sampler.row(
          scratch.row.data(), to - from, su + k * du, sv + k * dv,
          [&](int first, int count) { write(y, from + first, count, samples + first * 4); });
    };
    const auto [skip0, skip1] = skip(y);
    if (skip0 < skip1 && skip0 < x1 && skip1 > x0) {
      part(x0, std::max(x0, skip0));
      part(std::min(x1, skip1), x1);
    } else {
      part(x0, x1);
    }
  }
}

// Drawn directly; where `cover` copies opaque texels later, nothing is sampled.
void draw_turned(Surface& s, const PreparedQuad& q, const PixelBox& clip, TextureFacts& facts,
                 DrawScratch& scratch, const PreparedQuad* cover,
                 const std::vector<RowSpan>* cover_spans) {
  turned_rows(
      q, q.bounds.intersect(clip), clip.x0, clip.x1, facts, scratch,
      [&](int y, int x, int n, const std::uint8_t* samples) {
        write_span(pixel(s, x, y), samples, n, q.texture->opaque(), q.opacity);
      },
      [&](int y) {
        return cover ? covered(*cover, *cover_spans, clip, y) : std::pair{0, 0};
      });
}

// --- [stretched] ---
// Scaled but not turned (exact fit on real devices, the small scaled sprites). Everything is worked
// out relative to the quad's integer origin, so that a quad drawn directly and one resampled into
// the cache and blitted give the same bits.

// Columns of a span starting at plan column `first`: each pixel blends the texel pair starting at
// its column (relative to the first texel used) by the weight of the second, 0..256. A sample
// clamped to an edge reads one texel twice; it is given as a pair with all the weight on that
// texel, which is the same value. Returns the texels used (the pairs lie inside the texture).
std::pair<int, int> plan_columns(const TexelSource& t, const StretchPlan& p, std::int64_t first,
                                 int n, DrawScratch& scratch) {
  scratch.column.resize(n), scratch.weight.resize(n);
  int lo = t.width, hi = 0;
  for (int i = 0; i < n; ++i) {
    const Fixed u = to_fixed(p.a * (static_cast<double>(first + i) + 0.5) + p.e - 0.5);
    int column = texel_index(u, 0, t.width);
    std::uint32_t weight = weight_of(u);
    if (texel_index(u, 1, t.width) == column) {
      weight = column + 1 < t.width ? 0 : 256;
      column = std::max(0, column - (column + 1 < t.width ? 0 : 1));
    }
    scratch.column[i] = column;
    scratch.weight[i] = weight;
    lo = std::min(lo, column);
    hi = std::max(hi, std::min(column + 1, t.width - 1));
  }
  for (int i = 0; i < n; ++i) scratch.column[i] -= lo;
#if TARNIX_SSE2
  // Each pixel's 256 - f (lanes 0-3) and f (lanes 4-7), ready to multiply its widened pair.
  scratch.pair_weights.resize(static_cast<std::size_t>(n) * 8);
  for (int i = 0; i < n; ++i) {
    std::uint16_t* w = scratch.pair_weights.data() + static_cast<std::size_t>(i) * 8;
    std::fill(w, w + 4, static_cast<std::uint16_t>(256 - scratch.weight[i]));
    std::fill(w + 4, w + 8, static_cast<std::uint16_t>(scratch.weight[i]));
  }
#endif
  return {lo, hi};
}

// One texel row (from the first texel used) resampled horizontally to pixels [first, end) of the
// span. A texture one texel wide has no pairs: every pixel is that texel.
void resample_row(const std::uint8_t* texels, int width, int first, int end,
                  const DrawScratch& scratch, std::uint32_t* out) {
  if (width == 1) {
    std::fill(out + first, out + end, load(texels));
    return;
  }
  const std::int32_t* column = scratch.column.data();
  const std::uint32_t* w = scratch.weight.data();
  int i = first;
#if TARNIX_SSE2
  if (avx2::available()) {
    i = avx2::resample_pairs(texels, column, scratch.pair_weights.data(), first, end, out);
  }
  const __m128i zero = _mm_setzero_si128();
  // A pixel's pair widened: the first texel's channels in lanes 0-3, the second's in 4-7, times
  // 256 - f and f; the two halves added give the blend.
  const std::uint16_t* pair_weights = scratch.pair_weights.data();
  auto pair = [&](int k) {
    const __m128i texels16 = _mm_unpacklo_epi8(
        _mm_loadl_epi64(reinterpret_cast<const __m128i*>(texels + column[k] * 4)), zero);
    return _mm_mullo_epi16(texels16,
                           load4(reinterpret_cast<const std::uint8_t*>(pair_weights + k * 8)));
  };
  const __m128i half = _mm_set1_epi16(0x80);
  for (; i + 2 <= end; i += 2) {
    const __m128i a = pair(i), b = pair(i + 1);
    __m128i sum = _mm_add_epi16(_mm_unpacklo_epi64(a, b), _mm_unpackhi_epi64(a, b));
    sum = _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(sum, sum));
  }
#endif
  for (; i < end; ++i) {
    out[i] = lerp(load(texels + column[i] * 4), load(texels + column[i] * 4 + 4), w[i]);
  }
}

// The two texel rows and the weight of the second for plan row y'.
struct RowPair {
  int a, b;
  std::uint32_t weight;
};

RowPair rows_for(const StretchPlan& p, const TexelSource& t, std::int64_t y) {
  const Fixed v = to_fixed(p.d * (static_cast<double>(y) + 0.5) + p.f - 0.5);
  return {texel_index(v, 0, t.height), texel_index(v, 1, t.height), weight_of(v)};
}

// Horizontally resampled texel rows, two kept: when the quad is stretched vertically, neighbouring
// pixel rows use the same pair of texel rows, which are then resampled once.
class ResampledRows {
 public:
  ResampledRows(const TexelSource& t, int lo, int n, DrawScratch& scratch)
      : t_(t), lo_(lo), n_(n), scratch_(scratch) {
    scratch_.resampled.resize(static_cast<std::size_t>(n) * 2);
  }
  // Row r, never evicting row `keep`.
  const std::uint8_t* get(int r, int keep) {
    for (int slot = 0; slot < 2; ++slot) {
      if (key_[slot] == r) return bytes(slot);
    }
    const int slot = key_[0] == keep ? 1 : 0;
    resample_row(t_.pixels + (static_cast<std::size_t>(r) * t_.width + lo_) * 4, t_.width, 0, n_,
                 scratch_, scratch_.resampled.data() + slot * n_);
    key_[slot] = r;
    return bytes(slot);
  }

 private:
  const std::uint8_t* bytes(int slot) const {
    return reinterpret_cast<const std::uint8_t*>(scratch_.resampled.data() + slot * n_);
  }
  const TexelSource& t_;
  int lo_, n_;
  DrawScratch& scratch_;
  int key_[2] = {-1, -1};
};

// The pixels [first, end) of a span whose texel pairs meet the texels [left, right) (the rest read
// only zero texels and are zero). Columns run forwards, or backwards when mirrored, so the pixels
// meeting them are one run, found by bisection.
std::pair<int, int> pixels_meeting(const DrawScratch& scratch, int lo, int n, int left, int right) {
  const std::int32_t* begin = scratch.column.data();
  const std::int32_t* end = begin + n;
  const int l = left - lo, r = right - lo;  // in the columns' terms
  auto meets = [&](int c) { return c + 1 >= l && c < r; };
  if (n == 0 || (meets(begin[0]) && meets(begin[n - 1]))) return {0, n};
  if (begin[0] <= begin[n - 1]) {
    const std::int32_t* first = std::partition_point(begin, end, [&](int c) { return c + 1 < l; });
    const std::int32_t* last = std::partition_point(first, end, [&](int c) { return c < r; });
    return {static_cast<int>(first - begin), static_cast<int>(last - begin)};
  }
  const std::int32_t* first = std::partition_point(begin, end, [&](int c) { return c >= r; });
  const std::int32_t* last = std::partition_point(first, end, [&](int c) { return c + 1 >= l; });
  return {static_cast<int>(first - begin), static_cast<int>(last - begin)};
}

// The texels of rows a and b (b only when it is blended in) that are not zero.
std::pair<int, int> live_texels(const std::vector<RowSpan>& spans, int a, int b, bool both) {
  const RowSpan& ra = spans[static_cast<std::size_t>(a)];
  if (!both || b == a) return {ra.left, ra.right};
  const RowSpan& rb = spans[static_cast<std::size_t>(b)];
  if (ra.left >= ra.right) return {rb.left, rb.right};
  if (rb.left >= rb.right) return {ra.left, ra.right};
  return {std::min(ra.left, rb.left), std::max(ra.right, rb.right)};
}

// Bilinear in two passes, the vertical one over bytes, into the pixels of `clip`; surface pixel
// (x, y) is plan pixel (x - ox, y - oy). Stretched vertically, texel rows are resampled
// horizontally once and blended per pixel row; shrunk, each pixel row blends two texel rows first.
// Pixels that read only zero texels (by the rows' spans) are left alone, as blending zero would.
void stretch_rows(Surface& s, const TexelSource& t, const StretchPlan& p, std::int64_t ox,
                  std::int64_t oy, const PixelBox& clip, bool opaque, std::uint32_t opacity,
                  const std::vector<RowSpan>& spans, DrawScratch& scratch) {
  double first = clip.x0 - ox, last = clip.x1 - ox, top = clip.y0 - oy, bottom = clip.y1 - oy;
  narrow(p.a, p.e, 0, t.width, first, last);
  narrow(p.d, p.f, 0, t.height, top, bottom);
  if (first >= last || top >= bottom) return;
  const auto x0 = static_cast<std::int64_t>(first);
  const int n = static_cast<int>(static_cast<std::int64_t>(last) - x0);
  const auto [lo, hi] = plan_columns(t, p, x0, n, scratch);
  scratch.blended.resize(static_cast<std::size_t>(hi - lo + 1) * 4);
  if (scratch.row.size() < static_cast<std::size_t>(n)) scratch.row.resize(n);
  const bool stretched_vertically = std::abs(p.d) < 1.0;
  ResampledRows resampled(t, lo, n, scratch);
  auto* row = reinterpret_cast<std::uint8_t*>(scratch.row.data());
  for (auto y = static_cast<std::int64_t>(top); y < static_cast<std::int64_t>(bottom); ++y) {
    const RowPair rows = rows_for(p, t, y);
    const auto [left, right] = live_texels(spans, rows.a, rows.b, rows.weight != 0);
    if (left >= right) continue;
    const auto [i0, i1] = pixels_meeting(scratch, lo, n, left, right);
    if (i0 >= i1) continue;
    const std::uint8_t* pixels = row;
    if (stretched_vertically) {
      pixels = resampled.get(rows.a, rows.b);
      if (rows.weight != 0) {
        blend_rows(row + i0 * 4, pixels + i0 * 4, resampled.get(rows.b, rows.a) + i0 * 4,
                   static_cast<std::size_t>(i1 - i0) * 4, rows.weight);
        pixels = row;
      }
    } else {
      const std::uint8_t* a = t.pixels + (static_cast<std::size_t>(rows.a) * t.width + lo) * 4;
      const std::uint8_t* b = t.pixels + (static_cast<std::size_t>(rows.b) * t.width + lo) * 4;
      const std::uint8_t* texels = a;
      if (rows.weight != 0) {
        // Only the texels the pixels [i0, i1) read (columns run backwards when mirrored).
        const int c0 = std::min(scratch.column[i0], scratch.column[i1 - 1]);
        const int c1 = std::max(scratch.column[i0], scratch.column[i1 - 1]) + 1;
        blend_rows(scratch.blended.data() + c0 * 4, a + c0 * 4, b + c0 * 4,
                   static_cast<std::size_t>(std::min(c1, hi - lo) - c0 + 1) * 4, rows.weight);
        texels = scratch.blended.data();
      }
      resample_row(texels, t.width, i0, i1, scratch, scratch.row.data());
    }
    std::uint8_t* dst = s.pixels + (static_cast<std::size_t>(y + oy) * s.width + (x0 + ox)) * 4;
    write_span(dst + i0 * 4, pixels + i0 * 4, i1 - i0, opaque, opacity);
  }
}

// Blends the cached image of the quad over the pixels of `box`; transparent pixels of the image
// leave the surface as it is, so the result equals drawing the quad directly.
void blit(Surface& s, const Resampled& image, const ResampleKey& p, const PixelBox& box,
          std::uint32_t opacity) {
  const std::int64_t y0 = std::max<std::int64_t>(box.y0, p.y0);
  const std::int64_t y1 = std::min<std::int64_t>(box.y1, p.y0 + p.height);
  for (std::int64_t y = y0; y < y1; ++y) {
    const RowSpan& span = image.rows[static_cast<std::size_t>(y - p.y0)];
    const std::int64_t x0 = std::max<std::int64_t>(box.x0, p.x0 + span.left);
    const std::int64_t x1 = std::min<std::int64_t>(box.x1, p.x0 + span.right);
    if (x0 >= x1) continue;
    std::uint8_t* dst = s.pixels + (static_cast<std::size_t>(y) * s.width + x0) * 4;
    const std::uint8_t* src =
        image.pixels.data() + (static_cast<std::size_t>(y - p.y0) * p.width + (x0 - p.x0)) * 4;
    const int n = static_cast<int>(x1 - x0);
    if (opacity != 255) {
      blend_span_faded(dst, src, n, opacity);
      continue;
    }
    // Blend up to the opaque run, copy it, blend after it.
    const int s0 = static_cast<int>(std::clamp<std::int64_t>(p.x0 + span.solid_left, x0, x1) - x0);
    const int s1 = std::max(
        s0, static_cast<int>(std::clamp<std::int64_t>(p.x0 + span.solid_right, x0, x1) - x0));
    blend_span(dst, src, s0);
    copy_span(dst + s0 * 4, src + s0 * 4, s1 - s0);
    blend_span(dst + s1 * 4, src + s1 * 4, n - s1);
  }
}

// Where a cached image lies on the surface.
ResampleKey placed(const ResampleKey& key, const PreparedQuad& q) {
  ResampleKey at = key;
  if (q.kind == QuadKind::Stretched) at.x0 = q.plan.x0, at.y0 = q.plan.y0;
  return at;
}

// The cache's key for a stretched or turned quad, or false when it is too large to cache.
bool cache_key(const Surface& s, const PreparedQuad& q, ResampleKey& key, std::size_t& bytes) {
  if (q.kind == QuadKind::Stretched) {
    const StretchPlan& p = q.plan;
    key = {q.texture->id(), p.a, 0, 0, p.d, p.e, p.f, 0, 0, p.width, p.height};
  } else if (q.kind == QuadKind::Turned) {
    const TexelMap& m = q.map;
    key = {q.texture->id(),
           m.a,
           m.b,
           m.c,
           m.d,
           m.e,
           m.f,
           q.bounds.x0,
           q.bounds.y0,
           q.bounds.x1 - q.bounds.x0,
           q.bounds.y1 - q.bounds.y0};
  } else {
    return false;
  }
  bytes = static_cast<std::size_t>(key.width) * key.height * 4;
  return key.width > 0 && key.height > 0 &&
         bytes <= static_cast<std::size_t>(s.width) * s.height * 8;
}

// The quad's samples, unblended, into a cached image of its key's size.
void resample_into(Resampled& image, const ResampleKey& key, const PreparedQuad& q,
                   const TexelSource& t, TextureFacts& facts, DrawScratch& scratch) {
  image.pixels.assign(static_cast<std::size_t>(key.width) * key.height * 4, 0);
  if (q.kind == QuadKind::Stretched) {
    Surface target{image.pixels.data(), key.width, key.height};
    stretch_rows(target, t, q.plan, 0, 0, {0, 0, key.width, key.height}, true, 255, facts.rows,
                 scratch);
  } else {
    turned_rows(
        q, q.bounds, q.bounds.x0, q.bounds.x1, facts, scratch,
        [&](int y, int x, int n, const std::uint8_t* samples) {
          const std::size_t at =
              (static_cast<std::size_t>(y - key.y0) * key.width + (x - key.x0)) * 4;
          std::memcpy(image.pixels.data() + at, samples, static_cast<std::size_t>(n) * 4);
        },
        [](int) {
          return std::pair{0, 0};
        });
  }
  image.rows = row_spans(image.pixels.data(), key.width, key.height);
}

// Draws from the cache when the quad was drawn the same way in the frame before (resampling it
// into the cache now if needed); false when it must be drawn directly.
bool draw_cached(Surface& s, const PreparedQuad& q, const TexelSource& t, const PixelBox& box,
                 TextureFacts& facts, DrawScratch& scratch, ResampleCache& cache) {
  ResampleKey key;
  std::size_t bytes = 0;
  if (!cache_key(s, q, key, bytes)) return false;
  bool fresh = false;
  Resampled& image = cache.use(key, fresh);
  if (image.pixels.empty()) {
    if (fresh || !cache.has_room(bytes)) return false;
    resample_into(image, key, q, t, facts, scratch);
    cache.add_bytes(bytes);
  }
  blit(s, image, placed(key, q), box, q.opacity);
  return true;
}

}  // namespace

// --- [drawing] ---

PreparedQuad prepare_quad(const Surface& surface, const Texture& texture, double content_w,
                          double content_h, const Xform& local_to_pixels, std::uint8_t opacity) {
  PreparedQuad q;
  q.texture = &texture;
  q.opacity = opacity;
  const int tw = texture.width(), th = texture.height();
  if (opacity == 0 || content_w <= 0 || content_h <= 0 || tw <= 0 || th <= 0) return q;
  const PixelBox box = clip_box(local_to_pixels, content_w, content_h, surface);
  if (box.empty() || !texel_map(local_to_pixels, content_w, content_h, tw, th, q.map)) return q;
  if (exact_translation(q.map)) {
    // Pixel centre x + 0.5 lands on texel centre x + e + 0.5.
    q.kind = QuadKind::Translated;
    q.ox = static_cast<int>(std::lround(q.map.e));
    q.oy = static_cast<int>(std::lround(q.map.f));
    q.bounds = box.intersect({-q.ox, -q.oy, tw - q.ox, th - q.oy});
  } else if (axis_aligned(q.map)) {
    q.kind = QuadKind::Stretched;
    q.plan = stretch_plan(q.map, tw, th);
    q.bounds = stretched_pixels(q.plan, tw, th, box);
  } else {
    q.kind = QuadKind::Turned;
    q.bounds = box;
  }
  if (q.bounds.empty()) q.kind = QuadKind::None;
  return q;
}

void draw_textured_quad(Surface& surface, const PreparedQuad& q, const PixelBox& clip,
                        DrawScratch& scratch, ResampleCache* cache, const PreparedQuad* cover) {
  const PixelBox box = q.bounds.intersect(clip);
  if (q.kind == QuadKind::None || box.empty()) return;
  const Texture& texture = *q.texture;
  const TexelSource source{texture.pixels().data(), texture.width(), texture.height()};
  const bool use_cover = cover && !cover->bounds.intersect(box).empty();
  const std::vector<RowSpan>* cover_spans =
      use_cover ? &facts_of(*cover->texture, scratch).rows : nullptr;
  if (q.kind == QuadKind::Translated && texture.opaque()) {
    draw_copied(surface, q, box, use_cover ? cover : nullptr, cover_spans);
    return;
  }
  TextureFacts& facts = facts_of(texture, scratch);
  switch (q.kind) {
    case QuadKind::Translated:
      draw_translated(surface, q, box, facts.rows);
      break;
    case QuadKind::Stretched:
      if (!cache || !draw_cached(surface, q, source, box, facts, scratch, *cache)) {
        stretch_rows(surface, source, q.plan, q.plan.x0, q.plan.y0, box, texture.opaque(),
                     q.opacity, facts.rows, scratch);
      }
      break;
    case QuadKind::Turned:
      if (!cache || !draw_cached(surface, q, source, box, facts, scratch, *cache)) {
        draw_turned(surface, q, box, facts, scratch, use_cover ? cover : nullptr, cover_spans);
      }
      break;
    case QuadKind::None:
      break;
  }
}

bool can_cover(const PreparedQuad& q) {
  return q.kind == QuadKind::Translated && q.opacity == 255;
}

void keep_cached(const Surface& surface, const PreparedQuad& q, ResampleCache& cache) {
  ResampleKey key;
  std::size_t bytes = 0;
  if (cache_key(surface, q, key, bytes)) cache.keep(key);
}

// Decided exactly as draw_textured_quad draws, so that "Full" never leaves a pixel unpainted.
Coverage quad_coverage(const Surface& surface, const PreparedQuad& q) {
  if (q.kind == QuadKind::None) return Coverage::None;
  const bool solid = q.opacity == 255 && q.texture->opaque() && q.kind != QuadKind::Turned;
  return solid && q.bounds == whole(surface) ? Coverage::Full : Coverage::Partial;
}

// --- [fills] ---

void blend_colour(Surface& surface, std::uint32_t premultiplied_rgba, const PixelBox& clip) {
  const PixelBox box = clip.intersect(whole(surface));
  for (int y = box.y0; y < box.y1; ++y) {
    std::uint8_t* p = surface.pixels + (static_cast<std::size_t>(y) * surface.width + box.x0) * 4;
    int i = 0;
    const int n = box.x1 - box.x0;
#if TARNIX_SSE2
    const __m128i colour = _mm_set1_epi32(static_cast<int>(premultiplied_rgba));
    for (; i + 4 <= n; i += 4) store4(p + i * 4, over4(colour, load4(p + i * 4)));
#endif
    for (; i < n; ++i) store(p + i * 4, over(premultiplied_rgba, load(p + i * 4)));
  }
}

void fill(Surface& surface, std::uint32_t premultiplied_rgba, const PixelBox& clip) {
  const PixelBox box = clip.intersect(whole(surface));
  std::uint8_t block[kBlock * 4];
  for (int k = 0; k < kBlock; ++k) store(block + k * 4, premultiplied_rgba);
  for (int y = box.y0; y < box.y1; ++y) {
    std::uint8_t* p = surface.pixels + (static_cast<std::size_t>(y) * surface.width + box.x0) * 4;
    const int n = box.x1 - box.x0;
    int i = 0;
    for (; i + kBlock <= n; i += kBlock) std::memcpy(p + i * 4, block, sizeof block);
    for (; i < n; ++i) store(p + i * 4, premultiplied_rgba);
  }
}

}  // namespace tarnix::detail
