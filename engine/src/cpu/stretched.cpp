// SPDX-License-Identifier: MIT
// Stretched sprites: scaled but not turned (exact fit on real devices, the small scaled sprites),
// bilinear in two passes, the vertical one over bytes. Everything is worked out relative to the
// quad's integer origin, so that a quad drawn directly and one resampled into the cache and
// blitted give the same bits.
#include "stretched.h"

#include <algorithm>
#include <cmath>

#include "blend.h"
#include "kernels.h"
#include "quad_geometry.h"

namespace tarnix::detail {
namespace {

// Columns of a span starting at plan column `first`: each pixel blends the texel pair starting at
// its column (relative to the first texel used) by the weight of the second, 0..256. A sample
// clamped to an edge reads one texel twice; it is given as a pair with all the weight on that
// texel, which is the same value. Returns the texels used (the pairs lie inside the texture).
std::pair<int, int> plan_columns(const TexelSource& t, const StretchPlan& p, std::int64_t first,
                                 int n, DrawScratch& scratch) {
  scratch.column.resize(n), scratch.weight.resize(n);
  int lo = t.width, hi = 0;
  for (int i = 0; i < n; ++i) {
    const Fixed u = sample_position(p.a * (static_cast<double>(first + i) + 0.5) + p.e);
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
  // Each pixel's 256 - f (lanes 0-3) and f (lanes 4-7), ready for the vector kernels to multiply
  // its widened pair by.
  if (kernels().isa != Isa::Scalar) {
    scratch.pair_weights.resize(static_cast<std::size_t>(n) * 8);
    for (int i = 0; i < n; ++i) {
      std::uint16_t* w = scratch.pair_weights.data() + static_cast<std::size_t>(i) * 8;
      std::fill(w, w + 4, static_cast<std::uint16_t>(256 - scratch.weight[i]));
      std::fill(w + 4, w + 8, static_cast<std::uint16_t>(scratch.weight[i]));
    }
  }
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
  const ColumnPlan plan{scratch.column.data(), scratch.weight.data(), scratch.pair_weights.data()};
  kernels().resample_row(texels, plan, first, end, out);
}

// The two texel rows and the weight of the second for plan row y'.
struct RowPair {
  int a, b;
  std::uint32_t weight;
};

RowPair rows_for(const StretchPlan& p, const TexelSource& t, std::int64_t y) {
  const Fixed v = sample_position(p.d * (static_cast<double>(y) + 0.5) + p.f);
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

// Which pixels of a span meet which texels. Columns run forwards, or backwards when mirrored, so
// the pixels whose texel pairs meet the texels [left, right) are one run; a table made once per
// span gives its ends: forwards, at[v] is the first pixel whose column is at least v; mirrored, the
// first whose column is below v (v from 0 to the last column + 1).
class PixelsMeeting {
 public:
  PixelsMeeting(const DrawScratch& scratch, int lo, int n, std::vector<std::int32_t>& table)
      : column_(scratch.column.data()), lo_(lo), n_(n), at_(table) {
    forwards_ = n == 0 || column_[0] <= column_[n - 1];
    top_ = 0;
    for (int i = 0; i < n; ++i) top_ = std::max(top_, column_[i] + 1);
    at_.assign(static_cast<std::size_t>(top_) + 1, n);
    if (forwards_) {
      for (int v = 0, i = 0; v <= top_; ++v) {
        while (i < n && column_[i] < v) ++i;
        at_[static_cast<std::size_t>(v)] = i;
      }
    } else {
      for (int v = top_, i = 0; v >= 0; --v) {
        while (i < n && column_[i] >= v) ++i;
        at_[static_cast<std::size_t>(v)] = i;
      }
    }
  }

  // The pixels [first, end) meeting the texels [left, right); the others read only zero texels.
  std::pair<int, int> operator()(int left, int right) const {
    const int l = left - lo_, r = right - lo_;  // in the columns' terms
    if (n_ == 0) return {0, 0};
    // Forwards a pixel meets the texels when its column is at least l - 1 and below r; mirrored
    // the run starts where columns fall below r and ends where they fall below l - 1.
    return forwards_ ? std::pair{at(l - 1), std::max(at(l - 1), at(r))}
                     : std::pair{at(r), std::max(at(r), at(l - 1))};
  }

 private:
  int at(int v) const { return at_[static_cast<std::size_t>(std::clamp(v, 0, top_))]; }
  const std::int32_t* column_;
  int lo_, n_, top_ = 0;
  bool forwards_ = true;
  std::vector<std::int32_t>& at_;
};

// The texels of rows a and b (b only when it is blended in) that are not zero.
std::pair<int, int> live_texels(const std::vector<RowSpan>& spans, int a, int b, bool both) {
  const RowSpan& ra = spans[static_cast<std::size_t>(a)];
  if (!both || b == a) return {ra.left, ra.right};
  const RowSpan& rb = spans[static_cast<std::size_t>(b)];
  if (ra.left >= ra.right) return {rb.left, rb.right};
  if (rb.left >= rb.right) return {ra.left, ra.right};
  return {std::min(ra.left, rb.left), std::max(ra.right, rb.right)};
}

// Stretched vertically, texel rows are resampled
// horizontally once and blended per pixel row; shrunk, each pixel row blends two texel rows first.
// Pixels that read only zero texels (by the rows' spans) are left alone, as blending zero would.
}  // namespace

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
  const PixelsMeeting meeting(scratch, lo, n, scratch.meeting);
  auto* row = reinterpret_cast<std::uint8_t*>(scratch.row.data());
  for (auto y = static_cast<std::int64_t>(top); y < static_cast<std::int64_t>(bottom); ++y) {
    const RowPair rows = rows_for(p, t, y);
    const auto [left, right] = live_texels(spans, rows.a, rows.b, rows.weight != 0);
    if (left >= right) continue;
    const auto [i0, i1] = meeting(left, right);
    if (i0 >= i1) continue;
    const std::uint8_t* pixels = row;
    if (stretched_vertically) {
      pixels = resampled.get(rows.a, rows.b);
      if (rows.weight != 0) {
        kernels().blend_rows(row + i0 * 4, pixels + i0 * 4, resampled.get(rows.b, rows.a) + i0 * 4,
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
        kernels().blend_rows(scratch.blended.data() + c0 * 4, a + c0 * 4, b + c0 * 4,
                             static_cast<std::size_t>(std::min(c1, hi - lo) - c0 + 1) * 4,
                             rows.weight);
        texels = scratch.blended.data();
      }
      resample_row(texels, t.width, i0, i1, scratch, scratch.row.data());
    }
    std::uint8_t* dst = s.pixels + (static_cast<std::size_t>(y + oy) * s.width + (x0 + ox)) * 4;
    write_span(dst + i0 * 4, pixels + i0 * 4, i1 - i0, opaque, opacity);
  }
}

}  // namespace tarnix::detail
