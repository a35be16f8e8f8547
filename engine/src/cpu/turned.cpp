// SPDX-License-Identifier: MIT
// Turned sprites: any affine map that is not axis-aligned. Every row is sampled along a line
// through the texture; the row's span and its first sample come from the quad alone, the clip only
// picks which of them are written. Samples whose first texels lie in clear tiles are skipped eight
// at a time.
#include "turned.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "blend.h"
#include "kernels.h"
#include "quad_geometry.h"
#include "texture_facts.h"

namespace tarnix::detail {
namespace {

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
    // Without a clear block to find, groups are as wide as the widest kernel, whatever the step.
    group_ = tiles.any_clear_block
                 ? static_cast<int>(std::clamp<Fixed>((kTileSpan - 1) / step + 1, 1, kGroup))
                 : static_cast<int>(kGroup);
    vectors_ = t.width <= kMaxVectorSide && t.height <= kMaxVectorSide;
  }

  // n samples from (u, v) into out; emit(first, count) is called for each run of them not known to
  // be zero (the others are not written). Samples of groups found inside and not clear are taken
  // together, eight at a time, however small the groups.
  template <typename Emit>
  void row(std::uint32_t* out, int n, Fixed u, Fixed v, Emit&& emit) const {
    if (!tiles_.any_clear_block) {
      row_without_clear_tiles(out, n, u, v);
      if (n > 0) emit(0, n);
      return;
    }
    int i = 0, live = -1, pending = -1;
    Fixed pending_u = 0, pending_v = 0;
    auto flush = [&] {
      for (int k = pending; pending >= 0 && k < i; k += kGroup) {
        const Fixed at = k - pending;
        group(out + k, pending_u + at * du_, pending_v + at * dv_, std::min<int>(kGroup, i - k));
      }
      pending = -1;
    };
    auto end_live = [&] {
      flush();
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
          if (pending < 0) pending = i, pending_u = u, pending_v = v;
        }
        i += group_, u += group_ * du_, v += group_ * dv_;
      } else {
        flush();
        if (live < 0) live = i;
        out[i++] = clamped(u, v);
        u += du_, v += dv_;
      }
    }
    end_live();
  }

 private:
  static constexpr Fixed kGroup = 8;

  // With nothing to skip, the samples inside the texture are one run (the row is a line through
  // it), found from the line and checked at its ends: they are taken eight at a time, the others
  // clamped one by one. Any sample may be taken clamped (the same bits), so an estimate that misses
  // a sample or two costs time only.
  void row_without_clear_tiles(std::uint32_t* out, int n, Fixed u, Fixed v) const {
    int first = 0, end = n;
    auto limit = [&](Fixed p, Fixed d, int size) {
      const double top = static_cast<double>(size - 1) * kFixedOne;
      if (d == 0) {
        if (p < 0 || p >= top) end = first;
        return;
      }
      double a = -static_cast<double>(p) / static_cast<double>(d);
      double b = (top - static_cast<double>(p)) / static_cast<double>(d);
      if (d < 0) std::swap(a, b);
      first = std::max(first, static_cast<int>(std::clamp(std::ceil(a), 0.0, double(n))));
      end = std::min(end, static_cast<int>(std::clamp(std::ceil(b), 0.0, double(n))));
    };
    limit(u, du_, t_.width);
    limit(v, dv_, t_.height);
    auto in = [&](int k) { return inside(u + k * du_, v + k * dv_); };
    while (first < end && !in(first)) ++first;
    while (end > first && !in(end - 1)) --end;
    for (int k = 0; k < first; ++k) out[k] = clamped(u + k * du_, v + k * dv_);
    for (int k = first; k < end; k += kGroup) {
      group(out + k, u + k * du_, v + k * dv_, std::min<int>(kGroup, end - k));
    }
    for (int k = std::max(first, end); k < n; ++k) out[k] = clamped(u + k * du_, v + k * dv_);
  }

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

  void group(std::uint32_t* out, Fixed u, Fixed v, int count) const {
    (vectors_ ? kernels() : scalar_kernels()).sample_inside(t_, u, v, du_, dv_, count, out);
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

// Samples the rows of `rows` (within the quad's bounds) between clip_x0 and clip_x1 and hands each
// run of them that is not known to be zero to write(y, x, n, samples). With `direct`, the samples
// of an opaque texture go straight into its pixels instead (there every sample is written, no tile
// being clear) and write is not called.
template <typename Write, typename Skip>
void turned_rows(const PreparedQuad& q, const PixelBox& rows, int clip_x0, int clip_x1,
                 TextureFacts& facts, DrawScratch& scratch, Write&& write, Skip&& skip,
                 Surface* direct = nullptr) {
  const TexelImage& texture = q.texture;
  const TexelSource t{texture.pixels, texture.width, texture.height};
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
    const Fixed su = sample_position(map.a * cx + u_off), sv = sample_position(map.b * cx + v_off);
    const auto* samples = reinterpret_cast<const std::uint8_t*>(scratch.row.data());
    // The pixels from `from` to `to`, sampled from the row's own start.
    auto part = [&](int from, int to) {
      if (from >= to) return;
      const Fixed k = from - start;
      std::uint32_t* out =
          direct ? reinterpret_cast<std::uint32_t*>(pixel(*direct, from, y)) : scratch.row.data();
      sampler.row(out, to - from, su + k * du, sv + k * dv, [&](int first, int count) {
        if (!direct) write(y, from + first, count, samples + first * 4);
      });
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

}  // namespace

// Drawn directly; where `cover` copies opaque texels later, nothing is sampled.
void draw_turned(Surface& s, const PreparedQuad& q, const PixelBox& clip, TextureFacts& facts,
                 DrawScratch& scratch, const PreparedQuad* cover,
                 const std::vector<RowSpan>* cover_spans) {
  turned_rows(
      q, q.bounds.intersect(clip), clip.x0, clip.x1, facts, scratch,
      [&](int y, int x, int n, const std::uint8_t* samples) {
        write_span(pixel(s, x, y), samples, n, q.texture.opaque, q.opacity);
      },
      [&](int y) {
        return cover ? covered(*cover, *cover_spans, clip, y) : std::pair{0, 0};
      },
      q.texture.opaque && q.opacity == 255 ? &s : nullptr);
}

void resample_turned(Resampled& image, const ResampleKey& key, const PreparedQuad& q,
                     TextureFacts& facts, DrawScratch& scratch) {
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

}  // namespace tarnix::detail
