// SPDX-License-Identifier: MIT
// Drawn in a unit square and scaled, so every size is the same picture. The ring and the princess
// are sized to stay legible on a 48-pixel launcher: her face fills most of the ring.
#include "tools/assetgen/app_icon.h"

#include <cmath>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/design_canvas.h"
#include "tools/assetgen/draw_figures.h"
#include "tools/assetgen/palette.h"

namespace assetgen {
namespace {

// The ring's outer radius, in icon sizes: inside the 0.4 safe circle when maskable.
constexpr double kRingRadius = 0.455, kMaskableRingRadius = 0.35;
constexpr double kCornerRadius = 0.22;  // the plain icon's rounded corners

// The splash screen's gradient, on a diagonal; the plain icon as a rounded square.
void background(cairo_t* cr, bool maskable) {
  const Theme& th = theme(0);
  if (maskable)
    cairo_rectangle(cr, 0, 0, 1, 1);
  else
    rounded_rect(cr, 0, 0, 1, 1, kCornerRadius);
  cairo_pattern_t* g = cairo_pattern_create_linear(0, 0, 0.6, 1);
  cairo_pattern_add_color_stop_rgb(g, 0, th.main.r, th.main.g, th.main.b);
  cairo_pattern_add_color_stop_rgb(g, 1, kSplashPink.r, kSplashPink.g, kSplashPink.b);
  cairo_set_source(cr, g);
  cairo_fill(cr);
  cairo_pattern_destroy(g);
}

// Princess 1 from her crown to her collarbones, filling the disc of radius r on (0.5, 0.5).
void princess(cairo_t* cr, double r) {
  const Figure f = make_figure(1, View::Half);
  const double top = f.crown_y + f.face_ry * 0.6, bottom = f.chin_y - f.face_ry * 0.5;
  const double half_w = (top - bottom) / 2;
  const Box frame{f.cx - half_w, bottom, f.cx + half_w, top};
  cairo_save(cr);
  cairo_arc(cr, 0.5, 0.5, r, 0, 2 * M_PI);
  cairo_clip(cr);
  // A lavender disc, light behind her face: her fair hair and skin stand out on it even at 48 px.
  cairo_pattern_t* disc = cairo_pattern_create_radial(0.5, 0.42, 0, 0.5, 0.5, r);
  const Rgb centre = lighter(theme(0).main, 0.5), rim = darker(theme(0).main, 0.1);
  cairo_pattern_add_color_stop_rgb(disc, 0, centre.r, centre.g, centre.b);
  cairo_pattern_add_color_stop_rgb(disc, 1, rim.r, rim.g, rim.b);
  cairo_set_source(cr, disc);
  cairo_paint(cr);
  cairo_pattern_destroy(disc);
  draw_fitted(
      cr, [](cairo_t* g) { paint_dressed(g, 1, View::Half); }, frame, 0.5 - r, 0.5 - r, 2 * r,
      2 * r);
  cairo_restore(cr);
}

void ring(cairo_t* cr, double r) {
  const Theme& th = theme(0);
  const double width = r * 0.16;
  cairo_arc(cr, 0.5, 0.5, r - width / 2, 0, 2 * M_PI);
  cairo_set_line_width(cr, width);
  set_colour(cr, th.accent);
  cairo_stroke(cr);
  cairo_set_line_width(cr, width * 0.22);
  set_colour(cr, darker(th.accent, 0.35));
  for (const double edge : {r - width, r}) {
    cairo_arc(cr, 0.5, 0.5, edge, 0, 2 * M_PI);
    cairo_stroke(cr);
  }
}

// Two sparkles on the ring, upper right and lower left.
void sparkles(cairo_t* cr, double r) {
  set_colour(cr, {1, 1, 1});
  for (const double angle : {-0.78, 2.36}) {
    const double x = 0.5 + std::cos(angle) * r * 0.94, y = 0.5 + std::sin(angle) * r * 0.94;
    star(cr, x, y, r * (angle < 0 ? 0.2 : 0.15), r * 0.05, 4);
    cairo_fill(cr);
  }
}

}  // namespace

cairo_surface_t* render_app_icon(const AppIcon& icon) {
  return painted_image(icon.size, icon.size, [&icon](cairo_t* cr) {
    cairo_scale(cr, icon.size, icon.size);
    background(cr, icon.maskable);
    const double r = icon.maskable ? kMaskableRingRadius : kRingRadius;
    princess(cr, r);
    ring(cr, r);
    sparkles(cr, r);
  });
}

}  // namespace assetgen
