// One painter per category, chosen from a table. Paired features (eyes, brows, earrings, shoes)
// draw one side and mirror it. Every painter works in the box's own pixels.
//
// Sections: [sizes] layer sizes; [face] eyes, lashes, brows, shadow, lips, skin; [jewellery]
// earrings, necklace, bracelet; [hair]; [clothes] dress, top, skirt, sweater, shoes; [dispatch].
#include "tools/assetgen/draw_features.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "tools/assetgen/canvas.h"

namespace assetgen {
namespace {

using dressup::Category;

// [sizes] -----------------------------------------------------------------------------------------

constexpr std::array<LayerSize, dressup::kCategoryCount> kLayerSizes = {{
    {200, 64, 96, 32},     // eye colour
    {110, 52, 54, 26},     // lipstick
    {220, 70, 104, 34},    // eyelash
    {220, 54, 104, 26},    // eyebrow
    {220, 72, 104, 34},    // eyeshadow
    {300, 120, 150, 60},   // earring
    {240, 160, 120, 80},   // necklace
    {420, 540, 230, 320},  // hair
    {0, 0, 0, 0},          // skin colour
    {460, 620, 300, 600},  // dress
    {460, 540, 280, 320},  // top
    {280, 340, 280, 340},  // skirt
    {480, 540, 300, 340},  // sweater
    {320, 50, 320, 50},    // bracelet
    {160, 60, 160, 60},    // shoes
    {0, 0, 0, 0},          // background
}};

struct Box {
  double w;
  double h;
};

// Runs `side` for the left half of the box, then mirrored for the right half.
template <typename Side>
void mirrored_pair(cairo_t* cr, Box b, Side side) {
  cairo_save(cr);
  side(cr, Box{b.w / 2, b.h});
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, b.w, 0);
  cairo_scale(cr, -1, 1);
  side(cr, Box{b.w / 2, b.h});
  cairo_restore(cr);
}

void outline(cairo_t* cr, Rgb c, double width) {
  set_colour(cr, darker(c, 0.45));
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke(cr);
}

// [face] ------------------------------------------------------------------------------------------

void almond(cairo_t* cr, double cx, double cy, double rx, double ry) {
  cairo_move_to(cr, cx - rx, cy);
  cairo_curve_to(cr, cx - rx * 0.5, cy - ry * 1.3, cx + rx * 0.5, cy - ry * 1.3, cx + rx, cy);
  cairo_curve_to(cr, cx + rx * 0.5, cy + ry * 1.2, cx - rx * 0.5, cy + ry * 1.2, cx - rx, cy);
  cairo_close_path(cr);
}

void eye(cairo_t* cr, Box b, Rgb iris) {
  const double cx = b.w * 0.52, cy = b.h * 0.52, rx = b.w * 0.4, ry = b.h * 0.4;
  almond(cr, cx, cy, rx, ry);
  set_colour(cr, {1, 1, 1});
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  const double r = ry * 0.95;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, r * 0.2, cx, cy, r);
  const Rgb in = lighter(iris, 0.35), out = darker(iris, 0.25);
  cairo_pattern_add_color_stop_rgb(p, 0, in.r, in.g, in.b);
  cairo_pattern_add_color_stop_rgb(p, 1, out.r, out.g, out.b);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  set_colour(cr, {0.08, 0.06, 0.1});
  cairo_arc(cr, cx, cy, r * 0.42, 0, 2 * M_PI);
  cairo_fill(cr);
  set_colour(cr, {1, 1, 1}, 0.9);
  cairo_arc(cr, cx + r * 0.3, cy - r * 0.3, r * 0.2, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_restore(cr);
  almond(cr, cx, cy, rx, ry);
  outline(cr, {0.45, 0.35, 0.35}, std::max(1.0, b.h * 0.05));
}

void lash(cairo_t* cr, Box b, Rgb c, int variant) {
  const double cx = b.w * 0.52, cy = b.h * 0.62, rx = b.w * 0.42, ry = b.h * 0.42;
  set_colour(cr, c);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, std::max(1.5, b.h * 0.1));
  cairo_move_to(cr, cx - rx, cy);
  cairo_curve_to(cr, cx - rx * 0.5, cy - ry * 1.1, cx + rx * 0.5, cy - ry * 1.1, cx + rx, cy);
  cairo_stroke(cr);
  const int count = 5 + variant % 4;
  const double length = b.h * (0.25 + 0.05 * (variant % 3));
  cairo_set_line_width(cr, std::max(1.0, b.h * 0.05));
  for (int i = 0; i < count; ++i) {
    const double t = (i + 0.5) / count;
    const double x = cx - rx + 2 * rx * t;
    const double y = cy - ry * 0.85 * std::sin(t * M_PI);
    const double a = -M_PI / 2 + (t - 0.5) * 1.6 + 0.35;  // lashes lean outwards
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + length * std::cos(a), y + length * std::sin(a));
  }
  cairo_stroke(cr);
}

void brow(cairo_t* cr, Box b, Rgb c, int variant) {
  const double thick = b.h * (0.22 + 0.06 * (variant % 3));
  const double lift = b.h * (0.35 + 0.1 * (variant % 2));
  cairo_move_to(cr, b.w * 0.95, b.h * 0.72);
  cairo_curve_to(cr, b.w * 0.7, b.h * 0.72 - lift, b.w * 0.3, b.h * 0.3 - lift * 0.3, b.w * 0.08,
                 b.h * 0.62);
  cairo_curve_to(cr, b.w * 0.3, b.h * 0.3 - lift * 0.3 + thick, b.w * 0.7,
                 b.h * 0.72 - lift + thick, b.w * 0.95, b.h * 0.72 + thick * 0.5);
  cairo_close_path(cr);
  set_colour(cr, c);
  cairo_fill(cr);
}

void shadow(cairo_t* cr, Box b, Rgb c, int variant) {
  const double cx = b.w * 0.52, cy = b.h * 0.5;
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, b.w * 0.45);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.95);
  cairo_pattern_add_color_stop_rgba(p, 0.7, c.r, c.g, c.b, 0.7);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0);
  cairo_set_source(cr, p);
  ellipse(cr, cx, cy, b.w * 0.45, b.h * 0.46);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // A little shimmer so that neighbouring shades read apart.
  set_colour(cr, lighter(c, 0.7), 0.9);
  for (int i = 0; i < 1 + variant % 3; ++i) {
    star(cr, b.w * (0.3 + 0.2 * i), b.h * 0.35, b.h * 0.12, b.h * 0.05, 4);
    cairo_fill(cr);
  }
}

void lips(cairo_t* cr, Box b, Rgb c) {
  const double w = b.w, h = b.h;
  cairo_move_to(cr, w * 0.03, h * 0.52);
  cairo_curve_to(cr, w * 0.18, h * 0.35, w * 0.3, h * 0.05, w * 0.4, h * 0.08);
  cairo_curve_to(cr, w * 0.45, h * 0.1, w * 0.48, h * 0.2, w * 0.5, h * 0.24);
  cairo_curve_to(cr, w * 0.52, h * 0.2, w * 0.55, h * 0.1, w * 0.6, h * 0.08);
  cairo_curve_to(cr, w * 0.7, h * 0.05, w * 0.82, h * 0.35, w * 0.97, h * 0.52);
  cairo_curve_to(cr, w * 0.8, h * 0.85, w * 0.65, h * 0.97, w * 0.5, h * 0.97);
  cairo_curve_to(cr, w * 0.35, h * 0.97, w * 0.2, h * 0.85, w * 0.03, h * 0.52);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  const Rgb top = lighter(c, 0.15), bottom = darker(c, 0.1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  outline(cr, c, std::max(1.0, h * 0.04));
  cairo_move_to(cr, w * 0.06, h * 0.52);
  cairo_curve_to(cr, w * 0.3, h * 0.62, w * 0.7, h * 0.62, w * 0.94, h * 0.52);
  outline(cr, c, std::max(1.0, h * 0.05));
  set_colour(cr, {1, 1, 1}, 0.5);
  ellipse(cr, w * 0.62, h * 0.76, w * 0.1, h * 0.07);
  cairo_fill(cr);
}

void skin_face(cairo_t* cr, Box b, Rgb tone) {
  const double cx = b.w / 2, r = std::min(b.w * 0.42, b.h * 0.3);
  const double cy = b.h * 0.4;
  cairo_move_to(cr, b.w * 0.08, b.h);
  cairo_curve_to(cr, b.w * 0.1, b.h * 0.72, b.w * 0.9, b.h * 0.72, b.w * 0.92, b.h);
  cairo_close_path(cr);
  set_colour(cr, tone);
  cairo_fill_preserve(cr);
  outline(cr, tone, std::max(1.0, r * 0.04));
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  set_colour(cr, tone);
  cairo_fill_preserve(cr);
  outline(cr, tone, std::max(1.0, r * 0.04));
  set_colour(cr, darker(tone, 0.6));
  cairo_arc(cr, cx - r * 0.35, cy - r * 0.05, r * 0.09, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, cx + r * 0.35, cy - r * 0.05, r * 0.09, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_line_width(cr, std::max(1.0, r * 0.07));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_arc(cr, cx, cy + r * 0.15, r * 0.35, M_PI * 0.2, M_PI * 0.8);
  cairo_stroke(cr);
  set_colour(cr, hex(0xF28C9C), 0.5);
  cairo_arc(cr, cx - r * 0.55, cy + r * 0.25, r * 0.14, 0, 2 * M_PI);
  cairo_arc(cr, cx + r * 0.55, cy + r * 0.25, r * 0.14, 0, 2 * M_PI);
  cairo_fill(cr);
}

// [jewellery] -------------------------------------------------------------------------------------

void gem(cairo_t* cr, double cx, double cy, double r, Rgb c) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
  const Rgb in = lighter(c, 0.6);
  cairo_pattern_add_color_stop_rgb(p, 0, in.r, in.g, in.b);
  cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  outline(cr, c, std::max(0.8, r * 0.12));
}

void earring(cairo_t* cr, Box b, Rgb c, int variant) {
  const double cx = b.h * 0.32, s = b.h;
  const Rgb gold = hex(0xE0B84A);
  gem(cr, cx, s * 0.12, s * 0.08, gold);
  switch ((variant - 1) % 4) {
    case 0:  // drop
      cairo_move_to(cr, cx, s * 0.25);
      cairo_curve_to(cr, cx + s * 0.25, s * 0.6, cx + s * 0.2, s * 0.92, cx, s * 0.92);
      cairo_curve_to(cr, cx - s * 0.2, s * 0.92, cx - s * 0.25, s * 0.6, cx, s * 0.25);
      set_colour(cr, c);
      cairo_fill_preserve(cr);
      outline(cr, c, std::max(1.0, s * 0.03));
      break;
    case 1:  // hoop
      cairo_arc(cr, cx, s * 0.55, s * 0.32, 0, 2 * M_PI);
      set_colour(cr, c);
      cairo_set_line_width(cr, std::max(2.0, s * 0.09));
      cairo_stroke(cr);
      break;
    case 2:  // star
      star(cr, cx, s * 0.58, s * 0.34, s * 0.15, 5);
      set_colour(cr, c);
      cairo_fill_preserve(cr);
      outline(cr, c, std::max(1.0, s * 0.03));
      break;
    default:  // heart on a little chain
      set_colour(cr, gold);
      cairo_set_line_width(cr, std::max(1.0, s * 0.03));
      cairo_move_to(cr, cx, s * 0.2);
      cairo_line_to(cr, cx, s * 0.42);
      cairo_stroke(cr);
      heart(cr, cx, s * 0.66, s * 0.42);
      set_colour(cr, c);
      cairo_fill_preserve(cr);
      outline(cr, c, std::max(1.0, s * 0.03));
      break;
  }
}

// A point on the necklace's curve, t in [0, 1] from the left end to the right end.
void necklace_point(Box b, double t, double* x, double* y) {
  const double u = 1 - t;
  *x = u * u * b.w * 0.06 + 2 * u * t * b.w * 0.5 + t * t * b.w * 0.94;
  *y = u * u * b.h * 0.05 + 2 * u * t * b.h * 1.05 + t * t * b.h * 0.05;
}

void necklace(cairo_t* cr, Box b, Rgb c, int variant) {
  const int style = (variant - 1) % 4;
  const Rgb chain = style == 0 ? lighter(c, 0.55) : hex(0xD9B24C);
  const int beads = style == 0 ? 17 : 40;
  for (int i = 0; i <= beads; ++i) {
    double x, y;
    necklace_point(b, static_cast<double>(i) / beads, &x, &y);
    if (style == 0)
      gem(cr, x, y, b.h * 0.06, chain);
    else {
      set_colour(cr, chain);
      cairo_arc(cr, x, y, std::max(1.0, b.h * 0.018), 0, 2 * M_PI);
      cairo_fill(cr);
    }
  }
  double x, y;
  necklace_point(b, 0.5, &x, &y);
  switch (style) {
    case 0:
      gem(cr, x, y + b.h * 0.02, b.h * 0.1, c);
      break;
    case 1:
      gem(cr, x, y + b.h * 0.12, b.h * 0.16, c);
      break;
    case 2:
      heart(cr, x, y + b.h * 0.12, b.h * 0.3);
      set_colour(cr, c);
      cairo_fill_preserve(cr);
      outline(cr, c, std::max(1.0, b.h * 0.02));
      break;
    default:
      for (double t : {0.35, 0.5, 0.65}) {
        necklace_point(b, t, &x, &y);
        gem(cr, x, y + b.h * 0.05, b.h * 0.09, c);
      }
      break;
  }
}

void bangle(cairo_t* cr, Box b, Rgb c, int variant) {
  const double cx = b.w * 0.25, cy = b.h / 2, rx = b.w * 0.16, ry = b.h * 0.36;
  const double band = std::min(ry, rx) * 0.45;
  set_colour(cr, c);
  cairo_set_line_width(cr, band);
  ellipse(cr, cx, cy, rx, ry);
  cairo_stroke(cr);
  const int beads = 3 + variant;
  for (int i = 0; i < beads; ++i) {
    const double a = M_PI * (0.15 + 0.7 * i / std::max(1, beads - 1));
    gem(cr, cx + rx * std::cos(a), cy + ry * std::sin(a), band * 0.6, lighter(c, 0.3));
  }
}

// [hair] ------------------------------------------------------------------------------------------

// The face opening every hairstyle leaves: centre (0.5, 0.42) of the box, as the bodies expect.
void face_hole(cairo_t* cr, Box b) {
  cairo_new_sub_path(cr);
  ellipse(cr, b.w * 0.5, b.h * 0.45, b.w * 0.27, b.h * 0.25);
}

void hair_outer(cairo_t* cr, Box b, int style) {
  const double w = b.w, h = b.h;
  switch (style) {
    case 0:  // long and straight
      cairo_move_to(cr, w * 0.5, h * 0.02);
      cairo_curve_to(cr, w * 0.98, h * 0.02, w * 0.96, h * 0.5, w * 0.98, h * 0.98);
      cairo_line_to(cr, w * 0.02, h * 0.98);
      cairo_curve_to(cr, w * 0.04, h * 0.5, w * 0.02, h * 0.02, w * 0.5, h * 0.02);
      break;
    case 1:  // bob
      cairo_move_to(cr, w * 0.5, h * 0.04);
      cairo_curve_to(cr, w * 1.0, h * 0.04, w * 0.98, h * 0.5, w * 0.9, h * 0.66);
      cairo_curve_to(cr, w * 0.7, h * 0.72, w * 0.3, h * 0.72, w * 0.1, h * 0.66);
      cairo_curve_to(cr, w * 0.02, h * 0.5, w * 0.0, h * 0.04, w * 0.5, h * 0.04);
      break;
    case 2: {  // curls
      const int bumps = 14;
      for (int i = 0; i < bumps; ++i) {
        const double a = -M_PI / 2 + 2 * M_PI * i / bumps;
        cairo_arc(cr, w * 0.5 + w * 0.38 * std::cos(a), h * 0.44 + h * 0.36 * std::sin(a), w * 0.12,
                  a - 1.2, a + 1.2);
      }
      cairo_close_path(cr);
      break;
    }
    case 3:  // ponytail to the side
      ellipse(cr, w * 0.5, h * 0.38, w * 0.4, h * 0.34);
      cairo_new_sub_path(cr);
      cairo_move_to(cr, w * 0.8, h * 0.3);
      cairo_curve_to(cr, w * 1.02, h * 0.45, w * 0.95, h * 0.8, w * 0.8, h * 0.95);
      cairo_curve_to(cr, w * 0.85, h * 0.7, w * 0.78, h * 0.5, w * 0.7, h * 0.4);
      cairo_close_path(cr);
      break;
    default:  // bun on top
      ellipse(cr, w * 0.5, h * 0.4, w * 0.4, h * 0.32);
      cairo_new_sub_path(cr);
      cairo_arc(cr, w * 0.5, h * 0.1, w * 0.16, 0, 2 * M_PI);
      break;
  }
}

void hair(cairo_t* cr, Box b, Rgb c, int variant) {
  const int style = (variant - 1) % 5;
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_push_group(cr);
  hair_outer(cr, b, style);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, b.w, b.h);
  const Rgb a = lighter(c, 0.2), z = darker(c, 0.15);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, z.r, z.g, z.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  outline(cr, c, std::max(1.0, b.w * 0.01));
  // Strands, then the face opening punched through everything.
  set_colour(cr, darker(c, 0.3), 0.5);
  cairo_set_line_width(cr, std::max(1.0, b.w * 0.008));
  for (int i = 1; i < 8; ++i) {
    cairo_move_to(cr, b.w * (0.2 + 0.08 * i), b.h * 0.1);
    cairo_curve_to(cr, b.w * (0.1 + 0.1 * i), b.h * 0.3, b.w * (0.15 + 0.1 * i), b.h * 0.5,
                   b.w * (0.1 + 0.11 * i), b.h * 0.62);
  }
  cairo_stroke(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  face_hole(cr, b);
  cairo_fill(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // A fringe over the forehead.
  cairo_move_to(cr, b.w * 0.22, b.h * 0.34);
  cairo_curve_to(cr, b.w * 0.3, b.h * 0.12, b.w * 0.7, b.h * 0.12, b.w * 0.78, b.h * 0.34);
  cairo_curve_to(cr, b.w * 0.6, b.h * 0.26, b.w * 0.45, b.h * 0.3, b.w * 0.22, b.h * 0.34);
  set_colour(cr, c);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
}

// [clothes] ---------------------------------------------------------------------------------------

// Fills the current path (a garment) with shaded cloth and a pattern, then outlines it.
void fabric(cairo_t* cr, Box b, Rgb c, int variant) {
  cairo_path_t* garment = cairo_copy_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, b.w, 0);
  const Rgb edge = darker(c, 0.12), mid = lighter(c, 0.15);
  cairo_pattern_add_color_stop_rgb(p, 0, edge.r, edge.g, edge.b);
  cairo_pattern_add_color_stop_rgb(p, 0.5, mid.r, mid.g, mid.b);
  cairo_pattern_add_color_stop_rgb(p, 1, edge.r, edge.g, edge.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  // A pattern per variant, clipped to the garment: plain, dots, stripes, stars.
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  set_colour(cr, lighter(c, 0.55), 0.8);
  const double step = std::max(8.0, b.w * 0.09);
  switch ((variant - 1) % 4) {
    case 1:
      for (double y = step / 2; y < b.h; y += step)
        for (double x = step / 2; x < b.w; x += step) {
          cairo_new_sub_path(cr);
          cairo_arc(cr, x + (static_cast<int>(y / step) % 2) * step / 2, y, step * 0.18, 0,
                    2 * M_PI);
        }
      cairo_fill(cr);
      break;
    case 2:
      cairo_set_line_width(cr, step * 0.25);
      for (double y = step / 2; y < b.h; y += step) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, b.w, y);
      }
      cairo_stroke(cr);
      break;
    case 3:
      for (double y = step; y < b.h; y += step * 1.6)
        for (double x = step; x < b.w; x += step * 1.6) {
          star(cr, x, y, step * 0.35, step * 0.15, 5);
          cairo_fill(cr);
        }
      break;
    default:
      break;
  }
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_append_path(cr, garment);
  cairo_path_destroy(garment);
  outline(cr, c, std::max(1.0, b.w * 0.01));
}

void dress(cairo_t* cr, Box b, Rgb c, int variant) {
  const double w = b.w, h = b.h;
  const double flare = 0.02 + 0.04 * ((variant - 1) % 3);
  cairo_move_to(cr, w * 0.32, h * 0.04);
  cairo_line_to(cr, w * 0.68, h * 0.04);
  cairo_curve_to(cr, w * 0.7, h * 0.2, w * 0.62, h * 0.3, w * 0.63, h * 0.36);
  cairo_curve_to(cr, w * 0.8, h * 0.55, w * (0.96 - flare), h * 0.8, w * (1 - flare), h * 0.97);
  // A scalloped hem.
  const int scallops = 7;
  for (int i = 0; i < scallops; ++i) {
    const double x0 = w * (1 - flare) - (w * (1 - 2 * flare)) * i / scallops;
    const double x1 = w * (1 - flare) - (w * (1 - 2 * flare)) * (i + 1) / scallops;
    cairo_curve_to(cr, x0, h * 1.0, x1, h * 1.0, x1, h * 0.97);
  }
  cairo_curve_to(cr, w * (0.04 + flare), h * 0.8, w * 0.2, h * 0.55, w * 0.37, h * 0.36);
  cairo_curve_to(cr, w * 0.38, h * 0.3, w * 0.3, h * 0.2, w * 0.32, h * 0.04);
  cairo_close_path(cr);
  fabric(cr, b, c, variant);
  // Waist sash.
  set_colour(cr, lighter(c, 0.45));
  rounded_rect(cr, w * 0.35, h * 0.33, w * 0.3, h * 0.045, h * 0.02);
  cairo_fill(cr);
}

void shirt_shape(cairo_t* cr, Box b, double sleeve) {
  const double w = b.w, h = b.h;
  cairo_move_to(cr, w * 0.38, h * 0.02);
  cairo_curve_to(cr, w * 0.44, h * 0.1, w * 0.56, h * 0.1, w * 0.62, h * 0.02);
  cairo_line_to(cr, w * 0.84, h * 0.08);
  cairo_line_to(cr, w * 0.99, h * sleeve);
  cairo_line_to(cr, w * 0.86, h * (sleeve + 0.06));
  cairo_line_to(cr, w * 0.78, h * 0.3);
  cairo_line_to(cr, w * 0.8, h * 0.98);
  cairo_line_to(cr, w * 0.2, h * 0.98);
  cairo_line_to(cr, w * 0.22, h * 0.3);
  cairo_line_to(cr, w * 0.14, h * (sleeve + 0.06));
  cairo_line_to(cr, w * 0.01, h * sleeve);
  cairo_line_to(cr, w * 0.16, h * 0.08);
  cairo_close_path(cr);
}

void top(cairo_t* cr, Box b, Rgb c, int variant) {
  shirt_shape(cr, b, variant % 2 == 0 ? 0.7 : 0.3);
  fabric(cr, b, c, variant);
}

void skirt(cairo_t* cr, Box b, Rgb c, int variant) {
  const double w = b.w, h = b.h, hem = 0.02 + 0.05 * ((variant - 1) % 3);
  cairo_move_to(cr, w * 0.25, h * 0.03);
  cairo_line_to(cr, w * 0.75, h * 0.03);
  cairo_line_to(cr, w * (1 - hem), h * 0.96);
  cairo_line_to(cr, w * hem, h * 0.96);
  cairo_close_path(cr);
  fabric(cr, b, c, variant);
  set_colour(cr, darker(c, 0.25), 0.6);
  cairo_set_line_width(cr, std::max(1.0, w * 0.012));
  for (int i = 1; i < 6; ++i) {  // pleats
    cairo_move_to(cr, w * (0.25 + 0.5 * i / 6), h * 0.1);
    cairo_line_to(cr, w * (hem + (1 - 2 * hem) * i / 6), h * 0.94);
  }
  cairo_stroke(cr);
  set_colour(cr, darker(c, 0.2));
  cairo_rectangle(cr, w * 0.25, h * 0.03, w * 0.5, h * 0.06);
  cairo_fill(cr);
}

void sweater(cairo_t* cr, Box b, Rgb c, int variant) {
  shirt_shape(cr, b, 0.78);
  fabric(cr, b, c, (variant % 2) * 2 + 1);  // plain or striped knit
  const double w = b.w, h = b.h;
  // Ribbing at hem and cuffs, an open front with buttons.
  set_colour(cr, darker(c, 0.2), 0.7);
  cairo_set_line_width(cr, std::max(1.0, w * 0.008));
  for (double x = w * 0.21; x < w * 0.79; x += w * 0.03) {
    cairo_move_to(cr, x, h * 0.9);
    cairo_line_to(cr, x, h * 0.98);
  }
  cairo_stroke(cr);
  cairo_move_to(cr, w * 0.44, h * 0.07);
  cairo_line_to(cr, w * 0.5, h * 0.45);
  cairo_line_to(cr, w * 0.56, h * 0.07);
  cairo_set_line_width(cr, std::max(1.5, w * 0.02));
  cairo_stroke(cr);
  cairo_move_to(cr, w * 0.5, h * 0.45);
  cairo_line_to(cr, w * 0.5, h * 0.98);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) gem(cr, w * 0.54, h * (0.52 + 0.11 * i), w * 0.02, lighter(c, 0.5));
}

void shoe(cairo_t* cr, Box b, Rgb c, int variant) {
  const double w = b.w, h = b.h;
  // A pump seen from the side, toe to the right, standing on a heel that grows with the variant.
  const double heel = h * (0.12 + 0.08 * ((variant - 1) % 3));
  const double ground = h * 0.94, sole = ground - heel;
  cairo_move_to(cr, w * 0.1, h * 0.42);
  cairo_curve_to(cr, w * 0.04, h * 0.5, w * 0.04, sole, w * 0.14, sole);
  cairo_curve_to(cr, w * 0.4, sole, w * 0.5, ground, w * 0.7, ground);
  cairo_line_to(cr, w * 0.86, ground);
  cairo_curve_to(cr, w * 1.0, ground, w * 0.98, h * 0.6, w * 0.82, h * 0.58);
  cairo_curve_to(cr, w * 0.68, h * 0.56, w * 0.55, h * 0.62, w * 0.42, h * 0.6);
  cairo_curve_to(cr, w * 0.3, h * 0.58, w * 0.2, h * 0.4, w * 0.1, h * 0.42);
  cairo_close_path(cr);
  set_colour(cr, c);
  cairo_fill_preserve(cr);
  outline(cr, c, std::max(1.0, h * 0.03));
  // Heel and a bow on the toe.
  cairo_move_to(cr, w * 0.12, sole);
  cairo_line_to(cr, w * 0.22, sole);
  cairo_line_to(cr, w * 0.2, ground);
  cairo_line_to(cr, w * 0.15, ground);
  cairo_close_path(cr);
  set_colour(cr, darker(c, 0.35));
  cairo_fill(cr);
  gem(cr, w * 0.74, h * 0.62, h * 0.07, lighter(c, 0.5));
}

// [dispatch] --------------------------------------------------------------------------------------

void draw_eyes(cairo_t* cr, Box b, Rgb c, int) {
  mirrored_pair(cr, b, [&](cairo_t* g, Box s) { eye(g, s, c); });
}
void draw_lashes(cairo_t* cr, Box b, Rgb c, int v) {
  mirrored_pair(cr, b, [&](cairo_t* g, Box s) { lash(g, s, c, v); });
}
void draw_brows(cairo_t* cr, Box b, Rgb c, int v) {
  mirrored_pair(cr, b, [&](cairo_t* g, Box s) { brow(g, s, c, v); });
}
void draw_shadow(cairo_t* cr, Box b, Rgb c, int v) {
  mirrored_pair(cr, b, [&](cairo_t* g, Box s) { shadow(g, s, c, v); });
}
void draw_lips(cairo_t* cr, Box b, Rgb c, int) {
  lips(cr, b, c);
}
void draw_earrings(cairo_t* cr, Box b, Rgb c, int v) {
  mirrored_pair(cr, b, [&](cairo_t* g, Box s) { earring(g, s, c, v); });
}
void draw_necklace(cairo_t* cr, Box b, Rgb c, int v) {
  necklace(cr, b, c, v);
}
void draw_hair(cairo_t* cr, Box b, Rgb c, int v) {
  hair(cr, b, c, v);
}
void draw_skin(cairo_t* cr, Box b, Rgb c, int) {
  skin_face(cr, b, c);
}
void draw_dress(cairo_t* cr, Box b, Rgb c, int v) {
  dress(cr, b, c, v);
}
void draw_top(cairo_t* cr, Box b, Rgb c, int v) {
  top(cr, b, c, v);
}
void draw_skirt(cairo_t* cr, Box b, Rgb c, int v) {
  skirt(cr, b, c, v);
}
void draw_sweater(cairo_t* cr, Box b, Rgb c, int v) {
  sweater(cr, b, c, v);
}
void draw_bracelets(cairo_t* cr, Box b, Rgb c, int v) {
  mirrored_pair(cr, b, [&](cairo_t* g, Box s) { bangle(g, Box{s.w * 2, s.h}, c, v); });
}
// Both shoes point the same way, side by side.
void draw_shoes(cairo_t* cr, Box b, Rgb c, int v) {
  for (int i = 0; i < 2; ++i) {
    cairo_save(cr);
    cairo_translate(cr, i * b.w * 0.5, 0);
    shoe(cr, Box{b.w * 0.48, b.h}, c, v);
    cairo_restore(cr);
  }
}
void draw_none(cairo_t*, Box, Rgb, int) {}

using Painter = void (*)(cairo_t*, Box, Rgb, int);
// In the order of `Category`.
constexpr std::array<Painter, dressup::kCategoryCount> kPainters = {
    draw_eyes,     draw_lips,      draw_lashes, draw_brows, draw_shadow, draw_earrings,
    draw_necklace, draw_hair,      draw_skin,   draw_dress, draw_top,    draw_skirt,
    draw_sweater,  draw_bracelets, draw_shoes,  draw_none,
};

}  // namespace

LayerSize layer_size(Category c) {
  return kLayerSizes[dressup::index_of(c)];
}

void draw_feature(cairo_t* cr, Category c, Rgb colour, double w, double h, int variant) {
  cairo_save(cr);
  cairo_new_path(cr);
  kPainters[dressup::index_of(c)](cr, Box{w, h}, colour, std::max(1, variant));
  cairo_restore(cr);
}

}  // namespace assetgen
