// The compositor's pixel pipeline: premultiplied source-over in integer arithmetic, 8-pixel blocks
// that skip transparent runs and copy opaque ones, and bilinear sampling stepped in 16.16 fixed
// point. A quad is clipped to the surface first, so an off-screen (parked) sprite costs nothing.
//
// Sections: [pixels] packed-pixel arithmetic · [spans] row kernels · [sampling] bilinear rows ·
// [quads] set-up, clipping and per-row spans · [stretched] axis-aligned scaling and its cache ·
// [fills].
#include "compositor.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "tarnix/texture.h"

namespace tarnix::detail {
namespace {

static_assert(std::endian::native == std::endian::little, "pixels are packed as little-endian u32");

// --- [pixels] ---
// A pixel packed in a u32 holds R in the low byte and A in the high byte. Two channels are worked
// on at once in the 16-bit lanes of 0x00FF00FF.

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

// --- [spans] ---
// n pixels from `src` onto `dst`. Blocks of 8 let the compiler vectorise the blend and skip whole
// transparent runs or copy whole opaque ones.

constexpr int kBlock = 8;

enum class BlockKind { Transparent, Opaque, Mixed };

// Whole pixels are and-ed and or-ed (a reduction the compiler vectorises); only alpha is looked at.
inline BlockKind classify(const std::uint8_t* src) {
  std::uint32_t all = ~0u, any = 0;
  for (int k = 0; k < kBlock; ++k) {
    const std::uint32_t p = load(src + k * 4);
    all &= p;
    any |= p;
  }
  if ((any >> 24) == 0) return BlockKind::Transparent;
  return (all >> 24) == 0xFFu ? BlockKind::Opaque : BlockKind::Mixed;
}

// Plain source-over of n pixels; a loop the compiler vectorises.
void blend_run(std::uint8_t* dst, const std::uint8_t* src, int n) {
  for (int i = 0; i < n; ++i) store(dst + i * 4, over(load(src + i * 4), load(dst + i * 4)));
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
  for (int i = 0; i < n; ++i) {
    store(dst + i * 4, over(scale(load(src + i * 4), opacity), load(dst + i * 4)));
  }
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

inline Fixed to_fixed(double v) {
  return static_cast<Fixed>(std::llround(std::clamp(v * kFixedOne, -0x1p52, 0x1p52)));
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

// Bilinear sample at 16.16 texel coordinates (texel centres at integer positions), the four
// neighbours clamped to the texture. Weights are 8-bit and sum to 256, so flat areas stay exact.
inline std::uint32_t sample(const TexelSource& t, Fixed su, Fixed sv) {
  const std::uint32_t fx = weight_of(su), fy = weight_of(sv);
  const int xa = texel_index(su, 0, t.width), xb = texel_index(su, 1, t.width);
  const int ya = texel_index(sv, 0, t.height), yb = texel_index(sv, 1, t.height);
  const std::uint8_t* row_a = t.pixels + static_cast<std::size_t>(ya) * t.width * 4;
  const std::uint8_t* row_b = t.pixels + static_cast<std::size_t>(yb) * t.width * 4;
  const std::uint32_t p00 = load(row_a + xa * 4), p01 = load(row_a + xb * 4);
  const std::uint32_t p10 = load(row_b + xa * 4), p11 = load(row_b + xb * 4);
  const std::uint32_t w00 = ((256 - fx) * (256 - fy)) >> 8;
  const std::uint32_t w01 = (fx * (256 - fy)) >> 8;
  const std::uint32_t w10 = ((256 - fx) * fy) >> 8;
  const std::uint32_t w11 = 256 - w00 - w01 - w10;
  const std::uint32_t rb =
      (p00 & kLanes) * w00 + (p01 & kLanes) * w01 + (p10 & kLanes) * w10 + (p11 & kLanes) * w11;
  const std::uint32_t ag = ((p00 >> 8) & kLanes) * w00 + ((p01 >> 8) & kLanes) * w01 +
                           ((p10 >> 8) & kLanes) * w10 + ((p11 >> 8) & kLanes) * w11;
  return (((rb + 0x00800080u) >> 8) & kLanes) | ((ag + 0x00800080u) & ~kLanes);
}

// n samples along a row starting at (su, sv), stepping (du, dv) per pixel.
void sample_row(const TexelSource& t, std::uint32_t* out, int n, Fixed su, Fixed sv, Fixed du,
                Fixed dv) {
  for (int i = 0; i < n; ++i) {
    out[i] = sample(t, su + i * du, sv + i * dv);
  }
}

// p0 * (256 - f) / 256 + p1 * f / 256 per channel, rounded (f 0..256).
inline std::uint32_t lerp(std::uint32_t p0, std::uint32_t p1, std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  const std::uint32_t rb = (p0 & kLanes) * g + (p1 & kLanes) * f + 0x00800080u;
  const std::uint32_t ag = ((p0 >> 8) & kLanes) * g + ((p1 >> 8) & kLanes) * f + 0x00800080u;
  return ((rb >> 8) & kLanes) | (ag & ~kLanes);
}

// Byte-wise a * (256 - f) / 256 + b * f / 256 over n bytes: one texel row blended into the next.
void blend_rows(std::uint8_t* out, const std::uint8_t* a, const std::uint8_t* b, std::size_t n,
                std::uint32_t f) {
  const std::uint32_t g = 256 - f;
  for (std::size_t k = 0; k < n; ++k) {
    out[k] = static_cast<std::uint8_t>((a[k] * g + b[k] * f + 128) >> 8);
  }
}

// --- [quads] ---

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

bool near_integer(double v) {
  return std::abs(v - std::round(v)) < 1.0 / 512.0;
}

// Pixel -> texel map of a quad (texel space: x right, y down, texel centres at i + 0.5).
struct TexelMap {
  double a, b, c, d, e, f;  // u = a*px + c*py + e ; v = b*px + d*py + f
  static constexpr double kEps = 1e-5;
  bool axis_aligned() const { return std::abs(b) < kEps && std::abs(c) < kEps; }
  bool exact_translation() const {
    return axis_aligned() && std::abs(a - 1) < kEps && std::abs(d - 1) < kEps && near_integer(e) &&
           near_integer(f);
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
    const std::uint8_t* src = t.pixels + (static_cast<std::size_t>(y + oy) * t.width + x0 + ox) * 4;
    write_span(dst, src, x1 - x0, opaque, opacity);
  }
}

void draw_sampled(Surface& s, const TexelSource& t, const PixelBox& box, const TexelMap& map,
                  bool opaque, std::uint32_t opacity, DrawScratch& scratch) {
  if (scratch.row.size() < static_cast<std::size_t>(s.width)) scratch.row.resize(s.width);
  const Fixed du = to_fixed(map.a), dv = to_fixed(map.b);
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

// --- [stretched] ---
// Scaled but not turned (exact fit on real devices, the small scaled sprites). Everything is worked
// out relative to the quad's integer origin, so that a quad drawn directly and one resampled into
// the cache and blitted give the same bits.

// Texel u = a * x' + e, v = d * y' + f for plan pixel (x', y'), the quad's pixel rectangle being
// (0, 0)-(width, height) in plan pixels and (x0, y0) on the surface.
struct StretchPlan {
  double a, d, e, f;
  std::int64_t x0, y0;
  int width, height;
};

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

// Columns of a span starting at plan column `first`: for each pixel the two texel columns
// (relative to the first one used) and the weight of the second. Returns the texel columns used.
std::pair<int, int> plan_columns(const TexelSource& t, const StretchPlan& p, std::int64_t first,
                                 int n, DrawScratch& scratch) {
  scratch.column_a.resize(n), scratch.column_b.resize(n), scratch.weight.resize(n);
  int lo = t.width, hi = 0;
  for (int i = 0; i < n; ++i) {
    const Fixed u = to_fixed(p.a * (static_cast<double>(first + i) + 0.5) + p.e - 0.5);
    scratch.column_a[i] = texel_index(u, 0, t.width);
    scratch.column_b[i] = texel_index(u, 1, t.width);
    scratch.weight[i] = weight_of(u);
    lo = std::min(lo, scratch.column_a[i]);
    hi = std::max(hi, scratch.column_b[i]);
  }
  for (int i = 0; i < n; ++i) scratch.column_a[i] -= lo, scratch.column_b[i] -= lo;
  return {lo, hi};
}

// One texel row (from the first column used) resampled horizontally to the n pixels of the span.
void resample_row(const std::uint8_t* texels, int n, const DrawScratch& scratch,
                  std::uint32_t* out) {
  for (int i = 0; i < n; ++i) {
    out[i] = lerp(load(texels + scratch.column_a[i] * 4), load(texels + scratch.column_b[i] * 4),
                  scratch.weight[i]);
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
    resample_row(t_.pixels + (static_cast<std::size_t>(r) * t_.width + lo_) * 4, n_, scratch_,
                 scratch_.resampled.data() + slot * n_);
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

// Bilinear in two passes, the vertical one over bytes, into the pixels of `clip`; surface pixel
// (x, y) is plan pixel (x - ox, y - oy). Stretched vertically, texel rows are resampled
// horizontally once and blended per pixel row; shrunk, each pixel row blends two texel rows first.
void stretch_rows(Surface& s, const TexelSource& t, const StretchPlan& p, std::int64_t ox,
                  std::int64_t oy, const PixelBox& clip, bool opaque, std::uint32_t opacity,
                  DrawScratch& scratch) {
  double first = clip.x0 - ox, last = clip.x1 - ox, top = clip.y0 - oy, bottom = clip.y1 - oy;
  narrow(p.a, p.e, 0, t.width, first, last);
  narrow(p.d, p.f, 0, t.height, top, bottom);
  if (first >= last || top >= bottom) return;
  const auto x0 = static_cast<std::int64_t>(first);
  const int n = static_cast<int>(static_cast<std::int64_t>(last) - x0);
  const auto [lo, hi] = plan_columns(t, p, x0, n, scratch);
  const std::size_t texel_bytes = static_cast<std::size_t>(hi - lo + 1) * 4;
  scratch.blended.resize(texel_bytes);
  if (scratch.row.size() < static_cast<std::size_t>(n)) scratch.row.resize(n);
  const bool stretched_vertically = std::abs(p.d) < 1.0;
  ResampledRows resampled(t, lo, n, scratch);
  auto* row = reinterpret_cast<std::uint8_t*>(scratch.row.data());
  for (auto y = static_cast<std::int64_t>(top); y < static_cast<std::int64_t>(bottom); ++y) {
    const RowPair rows = rows_for(p, t, y);
    const std::uint8_t* pixels = row;
    if (stretched_vertically) {
      pixels = resampled.get(rows.a, rows.b);
      if (rows.weight != 0) {
        blend_rows(row, pixels, resampled.get(rows.b, rows.a), static_cast<std::size_t>(n) * 4,
                   rows.weight);
        pixels = row;
      }
    } else {
      const std::uint8_t* a = t.pixels + (static_cast<std::size_t>(rows.a) * t.width + lo) * 4;
      const std::uint8_t* b = t.pixels + (static_cast<std::size_t>(rows.b) * t.width + lo) * 4;
      if (rows.weight != 0) blend_rows(scratch.blended.data(), a, b, texel_bytes, rows.weight);
      resample_row(rows.weight != 0 ? scratch.blended.data() : a, n, scratch, scratch.row.data());
    }
    std::uint8_t* dst = s.pixels + (static_cast<std::size_t>(y + oy) * s.width + (x0 + ox)) * 4;
    write_span(dst, pixels, n, opaque, opacity);
  }
}

// Blends the cached image of the quad over the pixels of `box`; transparent pixels of the image
// leave the surface as it is, so the result equals drawing the quad directly.
void blit(Surface& s, const Resampled& image, const StretchPlan& p, const PixelBox& box,
          std::uint32_t opacity) {
  const std::int64_t x0 = std::max<std::int64_t>(box.x0, p.x0);
  const std::int64_t x1 = std::min<std::int64_t>(box.x1, p.x0 + p.width);
  const std::int64_t y0 = std::max<std::int64_t>(box.y0, p.y0);
  const std::int64_t y1 = std::min<std::int64_t>(box.y1, p.y0 + p.height);
  for (std::int64_t y = y0; y < y1; ++y) {
    std::uint8_t* dst = s.pixels + (static_cast<std::size_t>(y) * s.width + x0) * 4;
    const std::uint8_t* src =
        image.pixels.data() + (static_cast<std::size_t>(y - p.y0) * p.width + (x0 - p.x0)) * 4;
    write_span(dst, src, static_cast<int>(x1 - x0), false, opacity);
  }
}

// Draws from the cache when the quad was drawn the same way in the frame before (resampling it
// into the cache now if needed); false when it must be drawn directly.
bool draw_cached(Surface& s, const Texture& texture, const TexelSource& t, const StretchPlan& p,
                 const PixelBox& box, std::uint32_t opacity, DrawScratch& scratch,
                 ResampleCache& cache) {
  const std::size_t bytes = static_cast<std::size_t>(p.width) * p.height * 4;
  if (p.width <= 0 || p.height <= 0 || bytes > static_cast<std::size_t>(s.width) * s.height * 8) {
    return false;
  }
  bool fresh = false;
  Resampled& image = cache.use({texture.id(), p.a, p.d, p.e, p.f, p.width, p.height}, fresh);
  if (image.pixels.empty()) {
    if (fresh || !cache.has_room(bytes)) return false;
    image.pixels.assign(bytes, 0);
    Surface target{image.pixels.data(), p.width, p.height};
    stretch_rows(target, t, p, 0, 0, {0, 0, p.width, p.height}, true, 255, scratch);
    cache.add_bytes(bytes);
  }
  blit(s, image, p, box, opacity);
  return true;
}

}  // namespace

void draw_textured_quad(Surface& surface, const Texture& texture, double content_w,
                        double content_h, const Xform& local_to_pixels, std::uint8_t opacity,
                        DrawScratch& scratch, ResampleCache* cache) {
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
  } else if (map.axis_aligned()) {
    const StretchPlan plan = stretch_plan(map, texture.width(), texture.height());
    if (!cache || !draw_cached(surface, texture, source, plan, box, opacity, scratch, *cache)) {
      stretch_rows(surface, source, plan, plan.x0, plan.y0, box, texture.opaque(), opacity,
                   scratch);
    }
  } else {
    draw_sampled(surface, source, box, map, texture.opaque(), opacity, scratch);
  }
}

// Decided exactly as draw_textured_quad draws, so that "Full" never leaves a pixel unpainted.
Coverage quad_coverage(const Surface& surface, const Texture& texture, double content_w,
                       double content_h, const Xform& local_to_pixels, std::uint8_t opacity) {
  if (opacity == 0 || content_w <= 0 || content_h <= 0 || texture.width() <= 0 ||
      texture.height() <= 0) {
    return Coverage::None;
  }
  if (clip_box(local_to_pixels, content_w, content_h, surface).empty()) return Coverage::None;
  TexelMap map{};
  if (!texel_map(local_to_pixels, content_w, content_h, texture.width(), texture.height(), map) ||
      opacity != 255 || !texture.opaque() || !map.axis_aligned()) {
    return Coverage::Partial;
  }
  const int w = surface.width, h = surface.height;
  if (map.exact_translation()) {
    const long ox = std::lround(map.e), oy = std::lround(map.f);
    const bool full = ox >= 0 && oy >= 0 && texture.width() - ox >= w && texture.height() - oy >= h;
    return full ? Coverage::Full : Coverage::Partial;
  }
  const StretchPlan p = stretch_plan(map, texture.width(), texture.height());
  double left = -p.x0, right = w - p.x0, top = -p.y0, bottom = h - p.y0;
  narrow(p.a, p.e, 0, texture.width(), left, right);
  narrow(p.d, p.f, 0, texture.height(), top, bottom);
  const bool full = left == -p.x0 && right == w - p.x0 && top == -p.y0 && bottom == h - p.y0;
  return full ? Coverage::Full : Coverage::Partial;
}

// --- [fills] ---

void blend_colour(Surface& surface, std::uint32_t premultiplied_rgba) {
  const std::size_t n = static_cast<std::size_t>(surface.width) * surface.height;
  for (std::size_t i = 0; i < n; ++i) {
    std::uint8_t* p = surface.pixels + i * 4;
    store(p, over(premultiplied_rgba, load(p)));
  }
}

void fill(Surface& surface, std::uint32_t premultiplied_rgba) {
  std::uint8_t block[kBlock * 4];
  for (int k = 0; k < kBlock; ++k) store(block + k * 4, premultiplied_rgba);
  const std::size_t n = static_cast<std::size_t>(surface.width) * surface.height;
  std::size_t i = 0;
  for (; i + kBlock <= n; i += kBlock) std::memcpy(surface.pixels + i * 4, block, sizeof block);
  for (; i < n; ++i) store(surface.pixels + i * 4, premultiplied_rgba);
}

}  // namespace tarnix::detail
