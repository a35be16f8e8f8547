// SPDX-License-Identifier: MIT
// Engine-internal pixel pipeline of the software compositor: every textured draw goes through
// draw_textured_quad, which clips to the surface and to a clip rectangle before touching a pixel
// and never reads outside the texture. A pixel's value never depends on the clip rectangle, so a
// frame redrawn in pieces equals the frame drawn whole. Surfaces are premultiplied RGBA8, row 0 at
// the top.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "resample_cache.h"
#include "row_span.h"
#include "tarnix/geometry.h"
#include "texture_facts.h"

namespace tarnix {
class Texture;
}

namespace tarnix::detail {

struct Surface {
  std::uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
};

// Surface pixels x0..x1, y0..y1 (exclusive).
struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool empty() const { return x0 >= x1 || y0 >= y1; }
  std::int64_t area() const { return empty() ? 0 : std::int64_t{x1 - x0} * (y1 - y0); }
  PixelBox intersect(const PixelBox& o) const;
  PixelBox unite(const PixelBox& o) const;  // the smallest box holding both (empty ones ignored)
  bool operator==(const PixelBox&) const = default;
};

inline PixelBox whole(const Surface& s) {
  return {0, 0, s.width, s.height};
}

// Double-precision affine map (same layout as Affine): x' = a*x + c*y + tx ; y' = b*x + d*y + ty.
struct Xform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Xform from(const Affine& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }
  Xform operator*(const Xform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
  bool operator==(const Xform&) const = default;
};

// Scratch memory reused by every draw of one pass: one row of samples, and for stretched quads the
// per-column texel pairs and weights and one vertically blended texel row; the facts of the
// textures drawn, by texture id.
struct DrawScratch {
  std::vector<std::uint32_t> row;
  std::vector<std::int32_t> column;
  std::vector<std::uint32_t> weight;
  std::vector<std::uint16_t> pair_weights;  // per pixel: 256 - weight four times, weight four times
  std::vector<std::uint8_t> blended;
  std::vector<std::uint32_t> resampled;  // two horizontally resampled texel rows
  std::vector<std::int32_t> meeting;     // per texel, the pixels of a span that meet it
  std::map<std::uint64_t, TextureFacts> facts;
  std::uint64_t frame = 0;
  // Forgets the facts of textures not drawn for a while.
  void end_frame();
};

// The texels a quad draws: a texture's, or a frame the renderer keeps. `id` names these exact
// pixels for the life of the process (drawing caches key on it), so new pixels take a new id.
struct TexelImage {
  std::uint64_t id = 0;
  const std::uint8_t* pixels = nullptr;  // width * height premultiplied RGBA8, row 0 at the top
  int width = 0, height = 0;
  bool opaque = false;  // every alpha is 255
  static TexelImage of(const Texture& texture);
};

// How a quad's pixels are made.
enum class QuadKind { None, Translated, Stretched, Turned };

// Pixel -> texel map of a quad (texel space: x right, y down, texel centres at i + 0.5).
struct TexelMap {
  double a = 0, b = 0, c = 0, d = 0, e = 0, f = 0;  // u = a*px + c*py + e ; v = b*px + d*py + f
};

// Stretched quads: texel u = a * x' + e, v = d * y' + f for plan pixel (x', y'), the quad's pixel
// rectangle being (0, 0)-(width, height) in plan pixels and (x0, y0) on the surface.
struct StretchPlan {
  double a = 0, d = 0, e = 0, f = 0;
  std::int64_t x0 = 0, y0 = 0;
  int width = 0, height = 0;
};

// Everything about a quad that does not depend on where it is clipped, worked out once per frame.
struct PreparedQuad {
  TexelImage texture;  // its pixels are valid only in the frame the quad is prepared for
  QuadKind kind = QuadKind::None;
  std::uint8_t opacity = 0;
  PixelBox bounds;  // the surface pixels the quad may touch; empty: it draws nothing
  TexelMap map;
  StretchPlan plan;
  int ox = 0, oy = 0;  // translated: surface pixel (x, y) shows texel (x + ox, y + oy)
};

// Prepares `texture` stretched over the local rectangle (0,0)-(content_w, content_h) (y up, the
// texture's top row at y = content_h), mapped to surface pixels (y down) by `local_to_pixels`.
// `opacity` 0..255 multiplies the texture. Straight copy for exact integer translations, bilinear
// (clamped to the edge texels) otherwise; pixels whose centres fall inside the quad are drawn, so
// quads sharing an edge leave no seam and do not overlap.
PreparedQuad prepare_quad(const Surface& surface, const TexelImage& texture, double content_w,
                          double content_h, const Xform& local_to_pixels, std::uint8_t opacity);

// Draws a prepared quad's pixels inside `clip`. With a `cache`, a stretched or turned quad drawn
// the same way two frames running is resampled once and blended from the cache, bit for bit the
// same. `cover` is a quad that will be drawn later in the same clip: where it copies opaque texels,
// this quad may leave the pixels alone (their value is decided by the cover alone).
// With `read_only`, the cache is only read (what prepare_cached left in it), so that several
// threads may draw bands of one frame at once.
void draw_textured_quad(Surface& surface, const PreparedQuad& quad, const PixelBox& clip,
                        DrawScratch& scratch, ResampleCache* cache = nullptr,
                        const PreparedQuad* cover = nullptr, bool read_only = false);

// What draw_textured_quad over `clip` would do to the cache, without drawing: run in drawing order
// before bands are drawn with a read-only cache.
void prepare_cached(const Surface& surface, const PreparedQuad& quad, const PixelBox& clip,
                    DrawScratch& scratch, ResampleCache& cache);

// Whether a quad copies the opaque runs of its texel rows (placed exactly, not faded), so that it
// can cover for the quads drawn before it.
bool can_cover(const PreparedQuad& quad);

// Keeps the cached resampling of a stretched or turned quad that was not drawn this frame.
void keep_cached(const Surface& surface, const PreparedQuad& quad, ResampleCache& cache);

// How much of the surface a quad would paint: nothing (culled), some, or every pixel opaquely.
enum class Coverage { None, Partial, Full };
Coverage quad_coverage(const Surface& surface, const PreparedQuad& quad);

// Source-over of one premultiplied colour over the pixels of `clip` (transition overlays).
void blend_colour(Surface& surface, std::uint32_t premultiplied_rgba, const PixelBox& clip);

// Every pixel of `clip` set to `premultiplied_rgba` (bytes R, G, B, A in memory order when packed
// LE).
void fill(Surface& surface, std::uint32_t premultiplied_rgba, const PixelBox& clip);

}  // namespace tarnix::detail
