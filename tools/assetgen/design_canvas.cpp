// SPDX-License-Identifier: MIT
// The y flip lives here only: painters never see image coordinates. Extents come from a cairo
// recording surface, so they are exactly what the painter inks.
#include "tools/assetgen/design_canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

// Turns painters that work with y up into image drawings. ink_box runs the painter on an unbounded
// recording to measure it, and cut_size widens that box evenly about a centre. draw_cut and
// draw_fitted run a painter on the real target, so it must draw the same each time for the
// measured size to hold.
Box ink_box(const DesignPaint& paint) {
  cairo_surface_t* rec = cairo_recording_surface_create(CAIRO_CONTENT_COLOR_ALPHA, nullptr);
  cairo_t* cr = cairo_create(rec);
  cairo_scale(cr, 1, -1);
  paint(cr);
  cairo_destroy(cr);
  double x = 0, y = 0, w = 0, h = 0;
  cairo_recording_surface_ink_extents(rec, &x, &y, &w, &h);
  cairo_surface_destroy(rec);
  if (w <= 0 || h <= 0) return {};
  // Flipping swaps top and bottom: recorded y = -30 with h = 20 becomes 10 to 30.
  return {x, -(y + h), x + w, -y};
}

CutSize cut_size(const DesignPaint& paint, Point centre) {
  const Box b = ink_box(paint);
  if (b.width() <= 0) return {2, 2};
  const double half_w = std::max(centre.x - b.x0, b.x1 - centre.x);
  const double half_h = std::max(centre.y - b.y0, b.y1 - centre.y);
  // Rounding each half up keeps the size even: a half of 10.2 gives 2 * 11 + 2 = 24.
  return {2 * static_cast<int>(std::ceil(half_w)) + 2, 2 * static_cast<int>(std::ceil(half_h)) + 2};
}

void draw_cut(cairo_t* cr, const DesignPaint& paint, Point centre, CutSize size) {
  cairo_save(cr);
  cairo_translate(cr, size.width / 2.0 - centre.x, size.height / 2.0 + centre.y);
  cairo_scale(cr, 1, -1);
  paint(cr);
  cairo_restore(cr);
}

void draw_fitted(cairo_t* cr, const DesignPaint& paint, Box content, double x, double y, double w,
                 double h) {
  if (content.width() <= 0 || content.height() <= 0) return;
  const double k = std::min(w / content.width(), h / content.height());
  const double cx = (content.x0 + content.x1) / 2, cy = (content.y0 + content.y1) / 2;
  cairo_save(cr);
  // Cairo applies the last transform first: centre the content on the origin, scale and flip, then
  // move to the box.
  cairo_translate(cr, x + w / 2, y + h / 2);
  cairo_scale(cr, k, -k);
  cairo_translate(cr, -cx, -cy);
  paint(cr);
  cairo_restore(cr);
}

}  // namespace assetgen
