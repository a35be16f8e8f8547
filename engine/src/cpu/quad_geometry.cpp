// SPDX-License-Identifier: MIT
// Quad set-up: where a quad lands on the surface, its pixel -> texel map, what kind of drawing it
// needs (copy, stretch, turn) and the pixels it covers. Worked out once per frame from the quad
// alone, never from a clip, so that a pixel's value does not depend on where a frame is cut.
#include "quad_geometry.h"

#include <algorithm>
#include <cmath>

#include "tarnix/texture.h"

namespace tarnix::detail {

PixelBox PixelBox::intersect(const PixelBox& o) const {
  return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

PixelBox PixelBox::unite(const PixelBox& o) const {
  if (empty()) return o;
  if (o.empty()) return *this;
  return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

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

TexelImage TexelImage::of(const Texture& t) {
  return {t.id(), t.pixels().data(), t.width(), t.height(), t.opaque()};
}

PreparedQuad prepare_quad(const Surface& surface, const TexelImage& texture, double content_w,
                          double content_h, const Xform& local_to_pixels, std::uint8_t opacity) {
  PreparedQuad q;
  q.texture = texture;
  q.opacity = opacity;
  const int tw = texture.width, th = texture.height;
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

bool can_cover(const PreparedQuad& q) {
  return q.kind == QuadKind::Translated && q.opacity == 255;
}

// Decided exactly as draw_textured_quad draws, so that "Full" never leaves a pixel unpainted.
Coverage quad_coverage(const Surface& surface, const PreparedQuad& q) {
  if (q.kind == QuadKind::None) return Coverage::None;
  const bool solid = q.opacity == 255 && q.texture.opaque && q.kind != QuadKind::Turned;
  return solid && q.bounds == whole(surface) ? Coverage::Full : Coverage::Partial;
}

}  // namespace tarnix::detail
