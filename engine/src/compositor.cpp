// The compositor's pixel pipeline: premultiplied source-over in integer arithmetic, 8-pixel blocks
// that skip transparent runs and copy opaque ones, and bilinear sampling stepped in 16.16 fixed
// point. A quad is clipped to the surface first, so an off-screen (parked) sprite costs nothing.
//
// Sections: [pixels] packed-pixel arithmetic · [spans] row kernels · [sampling] bilinear rows ·
// [quads] set-up, clipping and per-row spans · [fills].
#include "compositor.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "tarnix/texture.h"

namespace tarnix::detail {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels are packed as little-endian u32");

// --- [pixels] -------------------------------------------------------------------------------------
// A pixel packed in a u32 holds R in the low byte and A in the high byte. Two channels are worked
// on at once in the 16-bit lanes of 0x00FF00FF.

constexpr std::uint32_t kLanes = 0x00FF00FFu;

inline std::uint32_t load(const std::uint8_t* p) {
  std::uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

inline void store(std::uint8_t* p, std::uint32_t v) { std::memcpy(p, &v, 4); }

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
inline std::uint32_t over(std::uint32_t s, std::uint32_t d) { return s + scale(d, 255 - (s >> 24)); }

// --- [spans] --------------------------------------------------------------------------------------
// n pixels from `src` onto `dst`. Blocks of 8 let the compiler vectorise the blend and skip whole
// transparent runs or copy whole opaque ones.

constexpr int kBlock = 8;

enum class BlockKind { Transparent, Opaque, Mixed };

inline BlockKind classify(const std::uint8_t* src) {
  std::uint32_t all = 0xFFu, any = 0;
  for (int k = 0; k < kBlock; ++k) {
    all &= src[k * 4 + 3];
    any |= src[k * 4 + 3];
  }
  if (any == 0) return BlockKind::Transparent;
  return all == 0xFFu ? BlockKind::Opaque : BlockKind::Mixed;
}

void blend_span(std::uint8_t* dst, const std::uint8_t* src, int n) {
  int i = 0;
  for (; i + kBlock <= n; i += kBlock) {
    const BlockKind kind = classify(src + i * 4);
    if (kind == BlockKind::Transparent) continue;
    if (kind == BlockKind::Opaque) {
      std::memcpy(dst + i * 4, src + i * 4, kBlock * 4);
      continue;
    }
    for (int k = i; k < i + kBlock; ++k) store(dst + k * 4, over(load(src + k * 4), load(dst + k * 4)));
  }
  for (; i < n; ++i) store(dst + i * 4, over(load(src + i * 4), load(dst + i * 4)));
}

void blend_span_faded(std::uint8_t* dst, const std::uint8_t* src, int n, std::uint32_t opacity) {
  for (int i = 0; i < n; ++i) {
    store(dst + i * 4, over(scale(load(src + i * 4), opacity), load(dst + i * 4)));
  }
}

// The one place spans are written: copy when nothing shows through, else blend.
void write_span(std::uint8_t* dst, const std::uint8_t* src, int n, bool opaque,
                std::uint32_t opacity) {
  if (opacity == 255 && opaque) {
    std::memcpy(dst, src, static_cast<std::size_t>(n) * 4);
  } else if (opacity == 255) {
    blend_span(dst, src, n);
  } else {
    blend_span_faded(dst, src, n, opacity);
  }
}

// --- [sampling] -----------------------------------------------------------------------------------

struct TexelSource {
  const std::uint8_t* pixels;
  int width;
  int height;
};

// Bilinear sample at 16.16 texel coordinates (texel centres at integer positions), the four
// neighbours clamped to the texture. Weights are 8-bit and sum to 256, so flat areas stay exact.
inline std::uint32_t sample(const TexelSource& t, std::int32_t su, std::int32_t sv) {
  const int x0 = su >> 16, y0 = sv >> 16;
  const std::uint32_t fx = (static_cast<std::uint32_t>(su) >> 8) & 0xFFu;
  const std::uint32_t fy = (static_cast<std::uint32_t>(sv) >> 8) & 0xFFu;
  const int xa = std::clamp(x0, 0, t.width - 1), xb = std::clamp(x0 + 1, 0, t.width - 1);
  const int ya = std::clamp(y0, 0, t.height - 1), yb = std::clamp(y0 + 1, 0, t.height - 1);
  const std::uint8_t* row_a = t.pixels + static_cast<std::size_t>(ya) * t.width * 4;
  const std::uint8_t* row_b = t.pixels + static_cast<std::size_t>(yb) * t.width * 4;
  const std::uint32_t p00 = load(row_a + xa * 4), p01 = load(row_a + xb * 4);
  const std::uint32_t p10 = load(row_b + xa * 4), p11 = load(row_b + xb * 4);
  const std::uint32_t w00 = ((256 - fx) * (256 - fy)) >> 8;
  const std::uint32_t w01 = (fx * (256 - fy)) >> 8;
  const std::uint32_t w10 = ((256 - fx) * fy) >> 8;
  const std::uint32_t w11 = 256 - w00 - w01 - w10;
  const std::uint32_t rb = (p00 & kLanes) * w00 + (p01 & kLanes) * w01 + (p10 & kLanes) * w10 +
                           (p11 & kLanes) * w11;
  const std::uint32_t ag = ((p00 >> 8) & kLanes) * w00 + ((p01 >> 8) & kLanes) * w01 +
                           ((p10 >> 8) & kLanes) * w10 + ((p11 >> 8) & kLanes) * w11;
  return (((rb + 0x00800080u) >> 8) & kLanes) | ((ag + 0x00800080u) & ~kLanes);
}

// n samples along a row starting at (su, sv), stepping (du, dv) per pixel.
void sample_row(const TexelSource& t, std::uint32_t* out, int n, std::int32_t su, std::int32_t sv,
                std::int32_t du, std::int32_t dv) {
  for (int i = 0; i < n; ++i) {
    out[i] = sample(t, su + i * du, sv + i * dv);
  }
}

// --- [quads] --------------------------------------------------------------------------------------

// The surface pixels (x0..x1, y0..y1 exclusive) that the quad's bounding box touches.
struct PixelBox {
  int x0, y0, x1, y1;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
};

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

constexpr double kFixedOne = 65536.0;

inline std::int32_t to_fixed(double v) { return static_cast<std::int32_t>(std::lround(v * kFixedOne)); }

bool near_integer(double v) { return std::abs(v - std::round(v)) < 1.0 / 512.0; }

// Pixel -> texel map of a quad (texel space: x right, y down, texel centres at i + 0.5).
struct TexelMap {
  double a, b, c, d, e, f;  // u = a*px + c*py + e ; v = b*px + d*py + f
  bool exact_translation() const {
    constexpr double eps = 1e-5;
    return std::abs(a - 1) < eps && std::abs(d - 1) < eps && std::abs(b) < eps &&
           std::abs(c) < eps && near_integer(e) && near_integer(f);
  }
};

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

void draw_translated(Surface& s, const TexelSource& t, const PixelBox& box, int ox, int oy,
                     bool opaque, std::uint32_t opacity) {
  const int x0 = std::max(box.x0, -ox), x1 = std::min(box.x1, t.width - ox);
  const int y0 = std::max(box.y0, -oy), y1 = std::min(box.y1, t.height - oy);
  for (int y = y0; y < y1; ++y) {
    std::uint8_t* dst = s.pixels + (static_cast<std::size_t>(y) * s.width + x0) * 4;
    const std::uint8_t* src =
        t.pixels + (static_cast<std::size_t>(y + oy) * t.width + x0 + ox) * 4;
    write_span(dst, src, x1 - x0, opaque, opacity);
  }
}

void draw_sampled(Surface& s, const TexelSource& t, const PixelBox& box, const TexelMap& map,
                  bool opaque, std::uint32_t opacity, DrawScratch& scratch) {
  if (scratch.row.size() < static_cast<std::size_t>(s.width)) scratch.row.resize(s.width);
  const std::int32_t du = to_fixed(map.a), dv = to_fixed(map.b);
  for (int y = box.y0; y < box.y1; ++y) {
    const double cy = y + 0.5;
    const double u_off = map.c * cy + map.e, v_off = map.d * cy + map.f;
    double first = box.x0, last = box.x1;
    narrow(map.a, u_off, 0, t.width, first, last);
    narrow(map.b, v_off, 0, t.height, first, last);
    if (first >= last) continue;
    const int x0 = static_cast<int>(first), n = static_cast<int>(last) - x0;
    const double cx = x0 + 0.5;
    // Sample positions are offset by half a texel so that texel centres sit on integers.
    sample_row(t, scratch.row.data(), n, to_fixed(map.a * cx + u_off - 0.5),
               to_fixed(map.b * cx + v_off - 0.5), du, dv);
    std::uint8_t* dst = s.pixels + (static_cast<std::size_t>(y) * s.width + x0) * 4;
    write_span(dst, reinterpret_cast<const std::uint8_t*>(scratch.row.data()), n, opaque, opacity);
  }
}

}  // namespace

void draw_textured_quad(Surface& surface, const Texture& texture, double content_w,
                        double content_h, const Xform& local_to_pixels, std::uint8_t opacity,
                        DrawScratch& scratch) {
  if (opacity == 0 || content_w <= 0 || content_h <= 0 || texture.width() <= 0 ||
      texture.height() <= 0) {
    return;
  }
  const PixelBox box = clip_box(local_to_pixels, content_w, content_h, surface);
  if (box.empty()) return;
  TexelMap map{};
  if (!texel_map(local_to_pixels, content_w, content_h, texture.width(), texture.height(), map)) {
    return;
  }
  const TexelSource source{texture.pixels().data(), texture.width(), texture.height()};
  if (map.exact_translation()) {
    // Pixel centre x + 0.5 lands on texel centre x + e + 0.5.
    draw_translated(surface, source, box, static_cast<int>(std::lround(map.e)),
                    static_cast<int>(std::lround(map.f)), texture.opaque(), opacity);
  } else {
    draw_sampled(surface, source, box, map, texture.opaque(), opacity, scratch);
  }
}

// --- [fills] --------------------------------------------------------------------------------------

void blend_colour(Surface& surface, std::uint32_t premultiplied_rgba) {
  const std::size_t n = static_cast<std::size_t>(surface.width) * surface.height;
  for (std::size_t i = 0; i < n; ++i) {
    std::uint8_t* p = surface.pixels + i * 4;
    store(p, over(premultiplied_rgba, load(p)));
  }
}

void fill(Surface& surface, std::uint32_t premultiplied_rgba) {
  const std::size_t n = static_cast<std::size_t>(surface.width) * surface.height;
  for (std::size_t i = 0; i < n; ++i) store(surface.pixels + i * 4, premultiplied_rgba);
}

}  // namespace tarnix::detail
