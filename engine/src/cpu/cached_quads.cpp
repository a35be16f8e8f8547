// SPDX-License-Identifier: MIT
// Still stretched and turned quads drawn from the resampling cache: resampled once into an image of
// their own, then blended from it while they stay still, bit for bit what drawing them directly
// gives.
#include "cached_quads.h"

#include <algorithm>

#include "blend.h"
#include "stretched.h"
#include "turned.h"

namespace tarnix::detail {
namespace {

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
    key = {q.texture.id, p.a, 0, 0, p.d, p.e, p.f, 0, 0, p.width, p.height};
  } else if (q.kind == QuadKind::Turned) {
    const TexelMap& m = q.map;
    key = {q.texture.id,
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
    resample_turned(image, key, q, facts, scratch);
  }
  image.rows = row_spans(image.pixels.data(), key.width, key.height);
}

}  // namespace

const Resampled* cached_image(const Surface& s, const PreparedQuad& q, const TexelSource& t,
                              TextureFacts& facts, DrawScratch& scratch, ResampleCache& cache) {
  ResampleKey key;
  std::size_t bytes = 0;
  if (!cache_key(s, q, key, bytes)) return nullptr;
  bool fresh = false;
  Resampled& image = cache.use(key, fresh);
  if (image.pixels.empty()) {
    if (fresh || !cache.has_room(bytes)) return nullptr;
    resample_into(image, key, q, t, facts, scratch);
    cache.add_bytes(bytes);
  }
  return &image;
}

bool draw_cached(Surface& s, const PreparedQuad& q, const TexelSource& t, const PixelBox& box,
                 TextureFacts& facts, DrawScratch& scratch, ResampleCache& cache) {
  const Resampled* image = cached_image(s, q, t, facts, scratch, cache);
  if (!image) return false;
  ResampleKey key;
  std::size_t bytes = 0;
  cache_key(s, q, key, bytes);
  blit(s, *image, placed(key, q), box, q.opacity);
  return true;
}

bool draw_from_cache(Surface& s, const PreparedQuad& q, const PixelBox& box,
                     const ResampleCache& cache) {
  ResampleKey key;
  std::size_t bytes = 0;
  if (!cache_key(s, q, key, bytes)) return false;
  const Resampled* image = cache.find(key);
  if (!image || image->pixels.empty()) return false;
  blit(s, *image, placed(key, q), box, q.opacity);
  return true;
}

void keep_cached(const Surface& surface, const PreparedQuad& q, ResampleCache& cache) {
  ResampleKey key;
  std::size_t bytes = 0;
  if (cache_key(surface, q, key, bytes)) cache.keep(key);
}

}  // namespace tarnix::detail
