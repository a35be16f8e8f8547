// Engine-internal pixel pipeline of the software compositor: every textured draw goes through
// draw_textured_quad, which clips to the surface before touching a pixel and never reads outside
// the texture. Surfaces are premultiplied RGBA8 with row 0 at the top.
#pragma once

#include <cstdint>
#include <vector>

#include "resample_cache.h"
#include "tarnix/geometry.h"

namespace tarnix {
class Texture;
}

namespace tarnix::detail {

struct Surface {
  std::uint8_t* pixels = nullptr;
  int width = 0;
  int height = 0;
};

// Double-precision affine map (same layout as Affine): x' = a*x + c*y + tx ; y' = b*x + d*y + ty.
struct Xform {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
  static Xform from(const Affine& m) { return {m.a, m.b, m.c, m.d, m.tx, m.ty}; }
  Xform operator*(const Xform& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
  }
};

// Scratch memory reused by every draw of one pass: one row of samples, and for stretched quads the
// per-column texel indices and weights and one vertically blended texel row.
struct DrawScratch {
  std::vector<std::uint32_t> row;
  std::vector<std::int32_t> column_a, column_b;
  std::vector<std::uint32_t> weight;
  std::vector<std::uint8_t> blended;
  std::vector<std::uint32_t> resampled;  // two horizontally resampled texel rows
};

// Draws `texture` stretched over the local rectangle (0,0)-(content_w, content_h) (y up, the
// texture's top row at y = content_h), mapped to surface pixels (y down) by `local_to_pixels`.
// `opacity` 0..255 multiplies the texture. Straight copy for exact integer translations, bilinear
// (clamped to the edge texels) otherwise; pixels whose centres fall inside the quad are drawn, so
// quads sharing an edge leave no seam and do not overlap. With a `cache`, a scaled quad drawn the
// same way two frames running is resampled once and blended from the cache, bit for bit the same.
void draw_textured_quad(Surface& surface, const Texture& texture, double content_w,
                        double content_h, const Xform& local_to_pixels, std::uint8_t opacity,
                        DrawScratch& scratch, ResampleCache* cache = nullptr);

// How much of the surface a quad would paint: nothing (culled), some, or every pixel opaquely.
enum class Coverage { None, Partial, Full };
Coverage quad_coverage(const Surface& surface, const Texture& texture, double content_w,
                       double content_h, const Xform& local_to_pixels, std::uint8_t opacity);

// Source-over of one premultiplied colour over the whole surface (transition overlays).
void blend_colour(Surface& surface, std::uint32_t premultiplied_rgba);

// Every pixel set to `premultiplied_rgba` (bytes R, G, B, A in memory order when packed LE).
void fill(Surface& surface, std::uint32_t premultiplied_rgba);

}  // namespace tarnix::detail
