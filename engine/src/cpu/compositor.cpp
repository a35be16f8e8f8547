// SPDX-License-Identifier: MIT
// The compositor's front: every textured draw goes through draw_textured_quad, which clips first
// (an off-screen, parked sprite costs a box test) and hands the quad to the drawing its kind needs.
// Exact integer placements are drawn here, copying texel rows.
//
// The pipeline's files: kernels*.cpp the row kernels per instruction set (pixel_math.h their
// arithmetic, bilinear.h the sample) · blend.cpp spans and fills · quad_geometry.cpp set-up and
// clipping · texture_facts.cpp clear and opaque runs, clear tiles · stretched.cpp axis-aligned
// scaling · turned.cpp any affine map · cached_quads.cpp still quads from the resampling cache.
#include "compositor.h"

#include <algorithm>

#include "blend.h"
#include "cached_quads.h"
#include "stretched.h"
#include "texture_facts.h"
#include "turned.h"

namespace tarnix::detail {
namespace {

// --- [translated] ---
// Exact integer placements copy texel rows: opaque textures whole, others by their row spans
// (nothing where the row is clear, a copy over its opaque run, a blend elsewhere).

inline const std::uint8_t* texel(const TexelImage& t, int x, int y) {
  return t.pixels + (static_cast<std::size_t>(y) * t.width + x) * 4;
}

// An opaque texture copied row by row; the part of a row that `cover` paints over opaquely later is
// left alone.
void draw_copied(Surface& s, const PreparedQuad& q, const PixelBox& box, const PreparedQuad* cover,
                 const std::vector<RowSpan>* cover_spans) {
  for (int y = box.y0; y < box.y1; ++y) {
    auto [skip0, skip1] = cover ? covered(*cover, *cover_spans, box, y) : std::pair{0, 0};
    if (skip0 >= skip1) skip0 = skip1 = box.x1;
    const int first = box.x0, first_end = std::max(first, skip0), second = std::max(first, skip1);
    write_span(pixel(s, first, y), texel(q.texture, first + q.ox, y + q.oy), first_end - first,
               true, q.opacity);
    write_span(pixel(s, second, y), texel(q.texture, second + q.ox, y + q.oy), box.x1 - second,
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
    const std::uint8_t* src = texel(q.texture, x0 + q.ox, y + q.oy);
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

// Draws a stretched or turned quad from the cache if it can; false when it must be drawn directly.
bool cached(Surface& s, const PreparedQuad& q, const TexelSource& t, const PixelBox& box,
            TextureFacts& facts, DrawScratch& scratch, ResampleCache* cache, bool read_only) {
  if (!cache) return false;
  return read_only ? draw_from_cache(s, q, box, *cache)
                   : draw_cached(s, q, t, box, facts, scratch, *cache);
}

}  // namespace

void prepare_cached(const Surface& surface, const PreparedQuad& q, const PixelBox& clip,
                    DrawScratch& scratch, ResampleCache& cache) {
  if (q.kind != QuadKind::Stretched && q.kind != QuadKind::Turned) return;
  if (q.bounds.intersect(clip).empty()) return;
  const TexelSource source{q.texture.pixels, q.texture.width, q.texture.height};
  cached_image(surface, q, source, facts_of(q.texture, scratch), scratch, cache);
}

void draw_textured_quad(Surface& surface, const PreparedQuad& q, const PixelBox& clip,
                        DrawScratch& scratch, ResampleCache* cache, const PreparedQuad* cover,
                        bool read_only) {
  const PixelBox box = q.bounds.intersect(clip);
  if (q.kind == QuadKind::None || box.empty()) return;
  const TexelImage& texture = q.texture;
  const TexelSource source{texture.pixels, texture.width, texture.height};
  const bool use_cover = cover && !cover->bounds.intersect(box).empty();
  const std::vector<RowSpan>* cover_spans =
      use_cover ? &facts_of(cover->texture, scratch).rows : nullptr;
  if (q.kind == QuadKind::Translated && texture.opaque) {
    draw_copied(surface, q, box, use_cover ? cover : nullptr, cover_spans);
    return;
  }
  TextureFacts& facts = facts_of(texture, scratch);
  switch (q.kind) {
    case QuadKind::Translated:
      draw_translated(surface, q, box, facts.rows);
      break;
    case QuadKind::Stretched:
      if (!cached(surface, q, source, box, facts, scratch, cache, read_only)) {
        stretch_rows(surface, source, q.plan, q.plan.x0, q.plan.y0, box, texture.opaque, q.opacity,
                     facts.rows, scratch);
      }
      break;
    case QuadKind::Turned:
      if (!cached(surface, q, source, box, facts, scratch, cache, read_only)) {
        draw_turned(surface, q, box, facts, scratch, use_cover ? cover : nullptr, cover_spans);
      }
      break;
    case QuadKind::None:
      break;
  }
}

}  // namespace tarnix::detail
