// SPDX-License-Identifier: MIT
// The wasm SIMD128 kernels of the web build (chosen at build time by -msimd128): the SSE2
// arithmetic on four pixels per 128-bit register, the last few pixels of a run through the scalar
// forms. wasm has no unsigned high multiply; it is done in 32-bit lanes, the same bits.
#include "kernels.h"
#include "span_walk.h"

#if defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace tarnix::detail {

#if defined(__wasm_simd128__)
namespace {

// wasm loads and stores accept any alignment, so pixel and byte pointers need none.
inline v128_t load16(const void* p) {
  return wasm_v128_load(p);
}

inline void store16(void* p, v128_t v) {
  wasm_v128_store(p, v);
}

// Zero-extends bytes 0-7, the first two pixels of a register; hi16 takes the other two.
inline v128_t lo16(v128_t bytes) {
  return wasm_u16x8_extend_low_u8x16(bytes);
}

inline v128_t hi16(v128_t bytes) {
  return wasm_u16x8_extend_high_u8x16(bytes);
}

// The narrowing reads its lanes as signed and clamps to 0..255, so a lane above 0x7FFF would turn
// into 0. Callers shift their sums down first.
inline v128_t pack16(v128_t lo, v128_t hi) {
  return wasm_u8x16_narrow_i16x8(lo, hi);
}

// round(x / 255) per 16-bit lane, as div255_lanes.
inline v128_t div255(v128_t x) {
  // For x up to 255 * 255 the sums peak at 65407, so nothing wraps, but they pass 0x7FFF and the
  // shifts must be unsigned. Example: 20000 + 128 = 20128, plus 20128 >> 8 = 78 is 20206, and >> 8
  // gives 78.
  x = wasm_i16x8_add(x, wasm_i16x8_splat(0x80));
  return wasm_u16x8_shr(wasm_i16x8_add(x, wasm_u16x8_shr(x, 8)), 8);
}

// Alpha is lane 3 of the first widened pixel and lane 7 of the second.
inline v128_t alphas(v128_t p16) {
  return wasm_i16x8_shuffle(p16, p16, 3, 3, 3, 3, 7, 7, 7, 7);
}

inline v128_t over4(v128_t s, v128_t d) {
  const v128_t k255 = wasm_i16x8_splat(255);
  const v128_t lo = div255(wasm_i16x8_mul(lo16(d), wasm_i16x8_sub(k255, alphas(lo16(s)))));
  const v128_t hi = div255(wasm_i16x8_mul(hi16(d), wasm_i16x8_sub(k255, alphas(hi16(s)))));
  // A wrapping byte add is enough: with premultiplied s, no channel's sum passes 255.
  return wasm_i8x16_add(s, pack16(lo, hi));
}

inline v128_t scale4(v128_t p, v128_t f16) {
  return pack16(div255(wasm_i16x8_mul(lo16(p), f16)), div255(wasm_i16x8_mul(hi16(p), f16)));
}

// (a * g + b * f + 128) >> 8 per 16-bit lane.
inline v128_t mix16(v128_t a, v128_t b, v128_t g, v128_t f) {
  // With g + f = 256 the sum is at most 255 * 256 + 128 = 65408, which fits an unsigned lane; the
  // signed-named multiply and add give the same low 16 bits.
  const v128_t sum = wasm_i16x8_add(wasm_i16x8_mul(a, g), wasm_i16x8_mul(b, f));
  return wasm_u16x8_shr(wasm_i16x8_add(sum, wasm_i16x8_splat(0x80)), 8);
}

// (a * b) >> 16 per unsigned 16-bit lane.
inline v128_t mulhi_u16(v128_t a, v128_t b) {
  // The full 32-bit products are shifted as unsigned, leaving at most 65534, so the narrowing
  // below never clamps.
  const v128_t lo = wasm_u32x4_shr(
      wasm_i32x4_mul(wasm_u32x4_extend_low_u16x8(a), wasm_u32x4_extend_low_u16x8(b)), 16);
  const v128_t hi = wasm_u32x4_shr(
      wasm_i32x4_mul(wasm_u32x4_extend_high_u16x8(a), wasm_u32x4_extend_high_u16x8(b)), 16);
  return wasm_u16x8_narrow_i32x4(lo, hi);
}

// Adding low_halves(a, b) to high_halves(a, b) sums the two halves of each register: a's total
// lands in lanes 0-3, b's in lanes 4-7.
inline v128_t low_halves(v128_t a, v128_t b) {
  return wasm_i64x2_shuffle(a, b, 0, 2);
}

inline v128_t high_halves(v128_t a, v128_t b) {
  return wasm_i64x2_shuffle(a, b, 1, 3);
}

// Judges a block of eight pixels by alpha alone. OR-ing the two registers leaves a zero alpha only
// where both pixels have zero; AND-ing leaves 255 only where both have 255. One differing pixel
// makes the block Mixed.
BlockKind classify(const std::uint8_t* src) {
  const v128_t a = load16(src), b = load16(src + 16);
  const v128_t any = wasm_v128_or(a, b), all = wasm_v128_and(a, b);
  // The bitmask has one bit per byte, and 0x8888 picks bytes 3, 7, 11 and 15, the four alphas.
  const int none = wasm_i8x16_bitmask(wasm_i8x16_eq(any, wasm_i8x16_splat(0))) & 0x8888;
  if (none == 0x8888) return BlockKind::Transparent;
  const int full = wasm_i8x16_bitmask(wasm_i8x16_eq(all, wasm_i8x16_splat(-1))) & 0x8888;
  return full == 0x8888 ? BlockKind::Opaque : BlockKind::Mixed;
}

void blend_run(std::uint8_t* dst, const std::uint8_t* src, int n) {
  int i = 0;
  for (; i + 4 <= n; i += 4) store16(dst + i * 4, over4(load16(src + i * 4), load16(dst + i * 4)));
  // Takes the zero to three pixels left, so no load or store reaches past the run.
  for (; i < n; ++i) store(dst + i * 4, over(load(src + i * 4), load(dst + i * 4)));
}

void blend_span_faded(std::uint8_t* dst, const std::uint8_t* src, int n, std::uint32_t opacity) {
  // Opacity is at most 255, which keeps each product in scale4 within the range div255 accepts.
  const v128_t f16 = wasm_i16x8_splat(static_cast<short>(opacity));
  int i = 0;
  for (; i + 4 <= n; i += 4) {
    store16(dst + i * 4, over4(scale4(load16(src + i * 4), f16), load16(dst + i * 4)));
  }
  for (; i < n; ++i) store(dst + i * 4, over(scale(load(src + i * 4), opacity), load(dst + i * 4)));
}

void blend_colour(std::uint8_t* dst, std::uint32_t colour, int n) {
  const v128_t c = wasm_i32x4_splat(static_cast<int>(colour));
  int i = 0;
  for (; i + 4 <= n; i += 4) store16(dst + i * 4, over4(c, load16(dst + i * 4)));
  for (; i < n; ++i) store(dst + i * 4, over(colour, load(dst + i * 4)));
}

void blend_rows(std::uint8_t* out, const std::uint8_t* a, const std::uint8_t* b, std::size_t n,
                std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const v128_t g16 = wasm_i16x8_splat(static_cast<short>(g));
  const v128_t f16 = wasm_i16x8_splat(static_cast<short>(f));
  std::size_t k = 0;
  // Sixteen bytes a pass, since n is a byte count; the blend treats all bytes alike, so pixel
  // boundaries do not matter.
  for (; k + 16 <= n; k += 16) {
    const v128_t va = load16(a + k), vb = load16(b + k);
    store16(out + k,
            pack16(mix16(lo16(va), lo16(vb), g16, f16), mix16(hi16(va), hi16(vb), g16, f16)));
  }
  for (; k < n; ++k) out[k] = static_cast<std::uint8_t>((a[k] * g + b[k] * f + 128) >> 8);
}

void resample_row(const std::uint8_t* texels, const ColumnPlan& plan, int first, int end,
                  std::uint32_t* out) {
  const v128_t half = wasm_i16x8_splat(0x80);
  // Loads eight bytes, the texel at column[k] and its right neighbour, and multiplies them by that
  // pixel's eight lanes of pair_weights. The products are still unsummed and unrounded.
  auto pair = [&](int k) {
    return wasm_i16x8_mul(wasm_u16x8_load8x8(texels + plan.column[k] * 4),
                          load16(plan.pair_weights + k * 8));
  };
  int i = first;
  for (; i + 2 <= end; i += 2) {
    const v128_t a = pair(i), b = pair(i + 1);
    // Left and right products meet here, giving pixel i in lanes 0-3 and pixel i + 1 in lanes 4-7.
    v128_t sum = wasm_i16x8_add(low_halves(a, b), high_halves(a, b));
    sum = wasm_u16x8_shr(wasm_i16x8_add(sum, half), 8);
    // Stores only the low eight bytes, the two finished pixels, so out is never written past end.
    wasm_v128_store64_lane(out + i, pack16(sum, sum), 0);
  }
  for (; i < end; ++i) {
    const std::uint8_t* p = texels + plan.column[i] * 4;
    out[i] = lerp(load(p), load(p + 4), plan.weight[i]);
  }
}

// One sample's vertical terms: [top * gy, bottom * fy] >> 16 in lanes 0-3 and 4-7.
inline v128_t vertical_terms(const TexelSource& t, Fixed u, Fixed v) {
  // The whole parts of u and v pick the top-left texel. Eight bytes are read there and eight more
  // one row down, with no clamping, so the caller must keep column + 1 and row + 1 inside the
  // image.
  const std::uint8_t* top =
      t.pixels +
      (static_cast<std::size_t>(v >> 16) * t.width + static_cast<std::size_t>(u >> 16)) * 4;
  const auto fx = static_cast<short>(weight_of(u)), fy = static_cast<short>(weight_of(v));
  const auto gx = static_cast<short>(256 - fx);
  const v128_t h = wasm_i16x8_make(gx, gx, gx, gx, fx, fx, fx, fx);
  // The vertical weights are scaled up by kVerticalShift because the high multiply drops 16 bits;
  // the extra bits survive until finish2 rounds them away.
  const auto gy6 = static_cast<short>((256 - fy) << kVerticalShift);
  const auto fy6 = static_cast<short>(fy << kVerticalShift);
  const v128_t vw = wasm_i16x8_make(gy6, gy6, gy6, gy6, fy6, fy6, fy6, fy6);
  const v128_t a = wasm_i16x8_mul(wasm_u16x8_load8x8(top), h);
  const v128_t b =
      wasm_i16x8_mul(wasm_u16x8_load8x8(top + static_cast<std::size_t>(t.width) * 4), h);
  // Top and bottom are each truncated by the high multiply before they are added. Adding first
  // could change the low bits and break the match with the other tables.
  return mulhi_u16(wasm_i16x8_add(low_halves(a, b), high_halves(a, b)), vw);
}

// Adds each sample's top and bottom terms, then rounds: half of the divisor is added before the
// shift that undoes the weight scaling.
inline v128_t finish2(v128_t first, v128_t second) {
  const v128_t sum = wasm_i16x8_add(low_halves(first, second), high_halves(first, second));
  const v128_t half = wasm_i16x8_splat(1 << (kVerticalShift - 1));
  return wasm_u16x8_shr(wasm_i16x8_add(sum, half), kVerticalShift);
}

void sample_inside_run(const TexelSource& t, Fixed u, Fixed v, Fixed du, Fixed dv, int n,
                       std::uint32_t* out) {
  int k = 0;
  for (; k + 4 <= n; k += 4) {
    // Each position is worked out from the run's start, so grouping by four gives the same
    // positions as the scalar tail.
    const v128_t s0 = vertical_terms(t, u + k * du, v + k * dv);
    const v128_t s1 = vertical_terms(t, u + (k + 1) * du, v + (k + 1) * dv);
    const v128_t s2 = vertical_terms(t, u + (k + 2) * du, v + (k + 2) * dv);
    const v128_t s3 = vertical_terms(t, u + (k + 3) * du, v + (k + 3) * dv);
    store16(out + k, pack16(finish2(s0, s1), finish2(s2, s3)));
  }
  for (; k < n; ++k) out[k] = sample_inside(t, u + k * du, v + k * dv);
}

// Four pixels a register as in the SSE2 table: each pixel's channels in 32-bit lanes, divided in
// floating point (exact for these integers), narrowed back with saturation (the scalar min(255)).
inline v128_t unpremultiply4(v128_t px) {
  const v128_t lo = wasm_u16x8_extend_low_u8x16(px), hi = wasm_u16x8_extend_high_u8x16(px);
  auto divide = [](v128_t c) {
    const v128_t a = wasm_i32x4_shuffle(c, c, 3, 3, 3, 3);
    // (c << 8) - c is c * 255, and a / 2 makes the division round. For c = 64, a = 128: (16320 +
    // 64) / 128 = 128.
    const v128_t n = wasm_i32x4_add(wasm_i32x4_sub(wasm_i32x4_shl(c, 8), c), wasm_u32x4_shr(a, 1));
    // Zero alpha divides by zero; the saturating conversion still yields a defined integer, and
    // the keep mask discards it.
    return wasm_i32x4_trunc_sat_f32x4(
        wasm_f32x4_div(wasm_f32x4_convert_i32x4(n), wasm_f32x4_convert_i32x4(a)));
  };
  // Both narrowings saturate, so a channel larger than its alpha ends at 255: c = 200, a = 100
  // gives 510, then 255.
  const v128_t q =
      wasm_u8x16_narrow_i16x8(wasm_i16x8_narrow_i32x4(divide(wasm_u32x4_extend_low_u16x8(lo)),
                                                      divide(wasm_u32x4_extend_high_u16x8(lo))),
                              wasm_i16x8_narrow_i32x4(divide(wasm_u32x4_extend_low_u16x8(hi)),
                                                      divide(wasm_u32x4_extend_high_u16x8(hi))));
  const v128_t alpha = wasm_u32x4_shr(px, 24);
  // Bits set here come from px: the whole pixel where alpha is 0 or 255, and the alpha byte of
  // every pixel, which must not be divided by itself.
  const v128_t keep = wasm_v128_or(wasm_v128_or(wasm_i32x4_eq(alpha, wasm_i32x4_splat(0)),
                                                wasm_i32x4_eq(alpha, wasm_i32x4_splat(255))),
                                   wasm_i32x4_splat(static_cast<int>(0xFF000000u)));
  return wasm_v128_bitselect(px, q, keep);
}

// dst may equal src, since each group is loaded whole before it is stored.
void unpremultiply(std::uint8_t* dst, const std::uint8_t* src, std::size_t n) {
  std::size_t i = 0;
  const v128_t alpha_bytes = wasm_i32x4_splat(static_cast<int>(0xFF000000u));
  for (; i + 4 <= n; i += 4) {
    const v128_t px = load16(src + i * 4);
    // Opaque pixels (most of a frame) stay as they are.
    const bool opaque =
        wasm_i32x4_all_true(wasm_i32x4_eq(wasm_v128_and(px, alpha_bytes), alpha_bytes));
    // The division is skipped only when all four pixels are opaque; in a mixed group
    // unpremultiply4 keeps the opaque ones through its mask.
    store16(dst + i * 4, opaque ? px : unpremultiply4(px));
  }
  unpremultiply_scalar(dst + i * 4, src + i * 4, n - i);
}

// Positional like the other tables, so the order must follow Kernels. walk_span is instantiated
// with this file's own classify and blend_run.
constexpr Kernels kWasm = {
    Isa::Simd128,      "simd128",    blend_run,  walk_span<classify, blend_run>,
    blend_span_faded,  blend_colour, blend_rows, resample_row,
    sample_inside_run, unpremultiply};

}  // namespace

// Being non-null reflects the build flag alone; nothing is probed at run time.
const Kernels* simd128_kernels() {
  return &kWasm;
}

#else

// Null tells every_kernels to leave this table out.
const Kernels* simd128_kernels() {
  return nullptr;
}

#endif

}  // namespace tarnix::detail
