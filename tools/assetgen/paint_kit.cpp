// SPDX-License-Identifier: MIT
// Design-space drawing pieces. Gradients are set up in the current user space, so they follow the
// painter's coordinates whatever the image they end up in.
#include "tools/assetgen/paint_kit.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/canvas.h"

namespace assetgen {

// The fills and outline work on the path the caller has built: a fill keeps it, so a shape can be
// shaded and then outlined, while outline uses it up. capsule, heart_up and star_up only add to
// the path. The two clips narrow the current clip and do not undo it, so a caller who needs the
// old clip must save and restore around them.
void fill_vertical(cairo_t* cr, Rgb top, Rgb bottom, double y_top, double y_bottom, double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y_top, 0, y_bottom);
  cairo_pattern_add_color_stop_rgba(p, 0, top.r, top.g, top.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, bottom.r, bottom.g, bottom.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // cairo_set_source holds its own reference, so this gives up the local one while the gradient
  // stays the current source.
  cairo_pattern_destroy(p);
}

// The light band sits at 0.42, a little off the middle: from x0 = 0 to x1 = 100 it is brightest at
// 42. Outside x0 to x1 the edge colour carries on.
void fill_rounded(cairo_t* cr, Rgb c, double x0, double x1, double light, double dark,
                  double alpha) {
  cairo_pattern_t* p = cairo_pattern_create_linear(x0, 0, x1, 0);
  const Rgb edge = darker(c, dark), mid = lighter(c, light);
  cairo_pattern_add_color_stop_rgba(p, 0, edge.r, edge.g, edge.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 0.42, mid.r, mid.g, mid.b, alpha);
  cairo_pattern_add_color_stop_rgba(p, 1, edge.r, edge.g, edge.b, alpha);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void fill_radial(cairo_t* cr, Rgb c, double cx, double cy, double r, double light, double dark) {
  // The inner circle has a twentieth of the radius, so with r = 100 the plain colour at stop 0.6
  // lies 5 + 0.6 * 95 = 62 from the centre.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.05, cx, cy, r);
  const Rgb in = lighter(c, light), out = darker(c, dark);
  cairo_pattern_add_color_stop_rgb(p, 0, in.r, in.g, in.b);
  cairo_pattern_add_color_stop_rgb(p, 0.6, c.r, c.g, c.b);
  cairo_pattern_add_color_stop_rgb(p, 1, out.r, out.g, out.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

void outline(cairo_t* cr, Rgb c, double width, double s, double shade) {
  set_colour(cr, darker(c, shade));
  // The floor keeps lines visible on small figures: width 1 at s = 0.5 would be 0.5 and is raised
  // to 0.8.
  cairo_set_line_width(cr, std::max(0.8, width * s));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
}

void capsule(cairo_t* cr, Point a, Point b, double r) {
  const double a_angle = std::atan2(b.y - a.y, b.x - a.x);
  // Without a new subpath the first arc would be joined by a line to wherever the path last ended.
  cairo_new_sub_path(cr);
  // Half a circle round b, then half round a; cairo_arc adds the straight side between them and
  // close_path the other. When a equals b the angle is 0 and the result is a full circle.
  cairo_arc(cr, b.x, b.y, r, a_angle - M_PI / 2, a_angle + M_PI / 2);
  cairo_arc(cr, a.x, a.y, r, a_angle + M_PI / 2, a_angle + 3 * M_PI / 2);
  cairo_close_path(cr);
}

void heart_up(cairo_t* cr, double x, double y, double size) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The flip cancels design space's upward y for a shape built for y down. Points are transformed
  // as they are added, so the restore does not disturb the path.
  cairo_scale(cr, 1, -1);
  heart(cr, 0, 0, size);
  cairo_restore(cr);
}

void star_up(cairo_t* cr, double x, double y, double outer, double inner, int points) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, 1, -1);
  star(cr, 0, 0, outer, inner, points);
  cairo_restore(cr);
}

void clip_outside(cairo_t* cr, std::span<const ShapeFn> shapes) {
  const cairo_fill_rule_t rule = cairo_get_fill_rule(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  // Inside a shape a ray crosses both the shape and the big rectangle, an even count, so that area
  // is clipped away. Shapes are clipped one by one because an overlap of two in one path would
  // count three and be let back in.
  for (const ShapeFn& shape : shapes) {
    cairo_new_path(cr);
    // Spans -4000 to 4768 across and -4000 to 5024 down; shapes must stay within it for the
    // even-odd count to work.
    cairo_rectangle(cr, -4000, -4000, 8768, 9024);
    shape(cr);
    cairo_clip(cr);
  }
  cairo_set_fill_rule(cr, rule);
}

void clip_to_window(cairo_t* cr) {
  cairo_new_path(cr);
  // Reaches from -16 to 784 and from -16 to 1040, which is 768 by 1024 with 16 units to spare on
  // each side.
  cairo_rectangle(cr, -16, -16, 800, 1056);
  cairo_clip(cr);
}

}  // namespace assetgen
