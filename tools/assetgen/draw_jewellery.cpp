// SPDX-License-Identifier: MIT
// Each piece is measured in the part it hangs on (the ear's height, the neck's length, the
// forearm's width), so it keeps its proportions in both views.
//
// Sections: [pieces] stones and chains; [earrings]; [necklace]; [bracelets].
#include "tools/assetgen/draw_jewellery.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/paint_kit.h"

namespace assetgen {
namespace {

// [pieces] ----------------------------------------------------------------------------------------

constexpr Rgb kGold = hex(0xE3B746);
constexpr Rgb kSilver = hex(0xC9D0DA);

// Odd variants are gold and even ones silver. Style counts are even too, so for variants from 1 up
// a bracelet style keeps its metal: variants 1 and 5 are both the gold band with one stone.
Rgb metal(int variant) {
  return variant % 2 == 1 ? kGold : kSilver;
}

void chain_dot(cairo_t* cr, double x, double y, double r, Rgb c) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  set_colour(cr, c);
  cairo_fill(cr);
}

// Paints the path the caller has just built, light at y_top and darker at y_bottom. In this file y
// grows upwards, so y_top is the larger number.
void filled_outlined(cairo_t* cr, Rgb c, double s, double y_top, double y_bottom) {
  fill_vertical(cr, lighter(c, 0.35), darker(c, 0.1), y_top, y_bottom);
  outline(cr, c, 1.6, s, 0.45);
}

// [earrings] --------------------------------------------------------------------------------------

void teardrop(cairo_t* cr, double x, double top, double len, double w) {
  // Only adds the path; the caller paints it. The point is at `top` and the round end at `top -
  // len`. w places the curve's control points, and the drop's real half-width is about 0.83 w.
  cairo_new_sub_path(cr);
  cairo_move_to(cr, x, top);
  cairo_curve_to(cr, x + w * 1.2, top - len * 0.55, x + w, top - len, x, top - len);
  cairo_curve_to(cr, x - w, top - len, x - w * 1.2, top - len * 0.55, x, top);
  cairo_close_path(cr);
}

// Lengths are multiples of the ear's half-height e, and subtracting from y moves down from the
// lobe. The small floors on line widths keep chains visible when the ear is drawn tiny.
void one_earring(cairo_t* cr, const Look& look, int side, Rgb c, int variant) {
  const Figure& f = look.fig;
  const double x = f.cx + side_sign(side) * f.ear_dx, y = f.lobe_y, e = f.ear_ry, s = f.s;
  const Rgb m = metal(variant);
  // cut_offset shifts the cycle, so the same variant can give different looks different pieces:
  // variant 5 with offset 3 gives 7 % 6 = 1, the hoop. The necklace uses the same formula.
  const int style = (variant - 1 + look.style->cut_offset) % 6;
  cairo_new_path(cr);
  switch (style) {
    case 0:  // a stone drop on a short chain
      gem(cr, x, y, e * 0.16, m, s);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y - e * 0.5);
      set_colour(cr, m);
      cairo_set_line_width(cr, std::max(0.6, e * 0.06));
      cairo_stroke(cr);
      // The drop starts at 0.45 e, a little above the chain's end at 0.5 e, so no gap shows
      // between them.
      teardrop(cr, x, y - e * 0.45, e * 1.5, e * 0.42);
      filled_outlined(cr, c, s, y - e * 0.5, y - e * 2);
      break;
    case 1:  // a hoop
      // Centre offset and radius are equal, so the hoop's top touches the lobe and its bottom lies
      // 1.7 e below, where the stone goes. The wide dark stroke stays visible as a rim on both
      // sides of the narrower bright one.
      cairo_arc(cr, x, y - e * 0.85, e * 0.85, 0, 2 * M_PI);
      set_colour(cr, darker(m, 0.3));
      cairo_set_line_width(cr, std::max(1.2, e * 0.2));
      cairo_stroke_preserve(cr);
      set_colour(cr, m);
      cairo_set_line_width(cr, std::max(0.8, e * 0.12));
      cairo_stroke(cr);
      gem(cr, x, y - e * 1.7, e * 0.2, c, s);
      break;
    case 2:  // a star dangling under a stud
      gem(cr, x, y, e * 0.16, m, s);
      star_up(cr, x, y - e * 1.1, e * 0.75, e * 0.32, 5);
      filled_outlined(cr, c, s, y - e * 0.4, y - e * 1.8);
      break;
    case 3:  // a heart on a chain
      chain_dot(cr, x, y, e * 0.1, m);
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x, y - e * 0.7);
      set_colour(cr, m);
      cairo_set_line_width(cr, std::max(0.6, e * 0.06));
      cairo_stroke(cr);
      heart_up(cr, x, y - e * 1.25, e * 1.1);
      filled_outlined(cr, c, s, y - e * 0.7, y - e * 1.8);
      break;
    case 4:  // a pearl stud with a small stone under it
      gem(cr, x, y, e * 0.3, hex(0xF5EEE2), s);
      gem(cr, x, y - e * 0.62, e * 0.24, c, s);
      break;
    default:  // a chandelier of three drops
      gem(cr, x, y, e * 0.16, m, s);
      for (int i = -1; i <= 1; ++i) {
        // With e = 10 the drops hang at -4.2, 0 and 4.2 and are 11, 16 and 11 long; each is shaded
        // over its own length.
        const double dx = i * e * 0.42, len = e * (i == 0 ? 1.6 : 1.1);
        cairo_move_to(cr, x, y - e * 0.1);
        cairo_line_to(cr, x + dx, y - e * 0.45);
        set_colour(cr, m);
        cairo_set_line_width(cr, std::max(0.6, e * 0.05));
        cairo_stroke(cr);
        teardrop(cr, x + dx, y - e * 0.45, len, e * 0.2);
        filled_outlined(cr, c, s, y - e * 0.45, y - e * 0.45 - len);
      }
      break;
  }
}

// [necklace] --------------------------------------------------------------------------------------

// The chain's curve from the left side of the neck down to its lowest point and up again, t 0..1.
struct Drape {
  // Only the left half is stored, as a cubic from `a` to `low`. The right half is its mirror image
  // about low.x.
  Point a, c1, c2, low;
  Point at(double t) const {
    // For t = 0.75, u is 0.5: the left point at 0.5 is computed and then reflected. At t = 0.5, u
    // is 1 and the point is `low` itself, so the halves meet without a jump.
    const bool right = t > 0.5;
    const double u = right ? (1 - t) * 2 : t * 2;  // 0 at the neck, 1 at the middle
    const double v = 1 - u;
    Point p{v * v * v * a.x + 3 * v * v * u * c1.x + 3 * v * u * u * c2.x + u * u * u * low.x,
            v * v * v * a.y + 3 * v * v * u * c1.y + 3 * v * u * u * c2.y + u * u * u * low.y};
    if (right) p.x = 2 * low.x - p.x;
    return p;
  }
};

// `depth` is how far the lowest point hangs below the base of the neck, in neck lengths. c2 is
// level with `low`, which makes the curve flat there and keeps the mirrored halves from meeting in
// a kink.
Drape drape(const Figure& f, double depth) {
  const double neck = f.chin_y - f.neck_base_y, nr = f.neck_rx;
  const double ya = f.neck_base_y + neck * 0.35, yc = f.neck_base_y - neck * depth;
  return {{f.cx - nr * 0.95, ya},
          {f.cx - nr * 1.5, ya - (ya - yc) * 0.6},
          {f.cx - nr * 0.8, yc},
          {f.cx, yc}};
}

// Draws n + 1 beads, both ends included, so n must be above zero. An even n puts a bead exactly on
// the lowest point: with 22, bead 11 has t = 0.5. Spacing is even in t, not in distance along the
// curve.
void beads_along(cairo_t* cr, const Drape& d, int n, double r, Rgb c, double s, bool stones) {
  for (int i = 0; i <= n; ++i) {
    const Point p = d.at(static_cast<double>(i) / n);
    if (stones)
      gem(cr, p.x, p.y, r, c, s);
    else
      chain_dot(cr, p.x, p.y, r, c);
  }
}

// [bracelets] -------------------------------------------------------------------------------------

void one_bracelet(cairo_t* cr, const Look& look, int side, Rgb c, int variant) {
  const Figure& f = look.fig;
  const Limb& arm = f.arms[static_cast<std::size_t>(side)];
  // Direction of the forearm towards the hand; the band sits 0.4 of the forearm's radius back from
  // the arm's end.
  const double ang = std::atan2(arm.end.y - arm.middle.y, arm.end.x - arm.middle.x);
  const double r = f.forearm_r, s = f.s;
  const Point at{arm.end.x - std::cos(ang) * r * 0.4, arm.end.y - std::sin(ang) * r * 0.4};
  const Rgb m = metal(variant);
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  // For an arm hanging straight down the angle is -90 degrees and the turn is zero. Negative y
  // points towards the hand, and that is the side where the stones and charms go.
  cairo_rotate(cr, ang + M_PI / 2);  // x now runs across the wrist
  const int style = (variant - 1) % 4;
  cairo_new_path(cr);
  if (style == 1) {  // beads all round the front
    for (int i = 0; i < 7; ++i) {
      // The angle runs from 180 degrees to 0, so the seven beads follow the hand-side half of an
      // oval from edge to edge. Metal and stone alternate, with metal at both ends and a stone in
      // the middle.
      const double a = M_PI * (1 - i / 6.0);
      gem(cr, std::cos(a) * r * 1.2, -std::sin(a) * r * 0.45, r * 0.32, i % 2 ? c : m, s);
    }
  } else {
    ellipse(cr, 0, 0, r * 1.3, r * 0.5);
    set_colour(cr, darker(m, 0.35));
    // Style 3 is a broad cuff, the others a thin band; the darker, wider stroke again forms the
    // rim.
    cairo_set_line_width(cr, r * (style == 3 ? 0.75 : 0.45));
    cairo_stroke_preserve(cr);
    set_colour(cr, m);
    cairo_set_line_width(cr, r * (style == 3 ? 0.55 : 0.28));
    cairo_stroke(cr);
    if (style == 2) {  // charms
      for (int i = -1; i <= 1; ++i) {
        heart_up(cr, i * r * 0.8, -r * 0.75, r * 0.7);
        set_colour(cr, c);
        cairo_fill(cr);
      }
    } else {
      gem(cr, 0, -r * 0.5, r * (style == 3 ? 0.42 : 0.36), c, s);
    }
  }
  cairo_restore(cr);
}

}  // namespace

void gem(cairo_t* cr, double x, double y, double r, Rgb c, double s) {
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * M_PI);
  // The highlight sits up and to the left of the centre, well inside the stone's edge. It turns
  // with the context, so on a bracelet it follows the arm.
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, y + r * 0.3, r * 0.1, x, y, r);
  const Rgb in = lighter(c, 0.65);
  cairo_pattern_add_color_stop_rgb(p, 0, in.r, in.g, in.b);
  cairo_pattern_add_color_stop_rgb(p, 1, c.r, c.g, c.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the pattern, so ours can be released here.
  cairo_pattern_destroy(p);
  set_colour(cr, darker(c, 0.45));
  // The rim is 0.18 of the radius, at most 1.6 s and at least 0.4. With s = 1, radius 5 gives 0.9,
  // radius 20 is held to 1.6 and radius 1 is raised to 0.4.
  cairo_set_line_width(cr, std::max(0.4, std::min(r * 0.18, 1.6 * s)));
  cairo_stroke(cr);
}

void paint_earrings(cairo_t* cr, const Look& look, Rgb colour, int variant, int sides) {
  // `sides` is a bit mask: 1 paints side 0 alone, 2 side 1 alone, 3 both and 0 none.
  for (int side = 0; side < 2; ++side)
    if (sides & (1 << side)) one_earring(cr, look, side, colour, variant);
}

void paint_necklace(cairo_t* cr, const Look& look, Rgb colour, int variant) {
  const Figure& f = look.fig;
  const double s = f.s, neck = f.chin_y - f.neck_base_y;
  const Rgb m = metal(variant);
  const int style = (variant - 1 + look.style->cut_offset) % 6;
  const double unit = neck * 0.12;  // stone sizes
  switch (style) {
    case 0: {  // pearls
      const Drape d = drape(f, 0.75);
      // The pearls keep their own cream tone, so this style ignores the metal; `colour` shows only
      // in the middle stone, painted last over the centre pearl.
      beads_along(cr, d, 22, unit * 0.55, hex(0xF5EEE2), s, true);
      gem(cr, d.low.x, d.low.y - unit * 0.4, unit * 1.0, colour, s);
      break;
    }
    case 1: {  // a heart pendant
      const Drape d = drape(f, 1.15);
      // So many small dots lie close enough to read as a fine chain; the floor of 0.5 keeps them
      // from vanishing in small pictures.
      beads_along(cr, d, 60, std::max(0.5, unit * 0.16), m, s, false);
      heart_up(cr, d.low.x, d.low.y - unit * 1.4, unit * 3.2);
      filled_outlined(cr, colour, s, d.low.y, d.low.y - unit * 3);
      break;
    }
    case 2: {  // a choker with one stone
      const double y = f.neck_base_y + neck * 0.4;
      cairo_new_path(cr);
      cairo_move_to(cr, f.cx - f.neck_rx, y + unit * 0.4);
      cairo_curve_to(cr, f.cx - f.neck_rx * 0.5, y - unit * 0.6, f.cx + f.neck_rx * 0.5,
                     y - unit * 0.6, f.cx + f.neck_rx, y + unit * 0.4);
      set_colour(cr, darker(colour, 0.3));
      cairo_set_line_width(cr, unit * 1.1);
      cairo_stroke_preserve(cr);
      set_colour(cr, colour);
      cairo_set_line_width(cr, unit * 0.75);
      cairo_stroke(cr);
      // The band sags to about 0.35 units below y at its middle. The metal stone reaches from 0.2
      // to 2 units below y, so it overlaps both the band and the drop that starts at 1.8.
      gem(cr, f.cx, y - unit * 1.1, unit * 0.9, m, s);
      teardrop(cr, f.cx, y - unit * 1.8, unit * 2.2, unit * 0.6);
      filled_outlined(cr, colour, s, y - unit * 1.8, y - unit * 4);
      break;
    }
    case 3: {  // a long chain with a star
      const Drape d = drape(f, 1.8);
      beads_along(cr, d, 70, std::max(0.5, unit * 0.15), m, s, false);
      star_up(cr, d.low.x, d.low.y - unit * 1.3, unit * 2.0, unit * 0.85, 5);
      filled_outlined(cr, colour, s, d.low.y, d.low.y - unit * 3);
      break;
    }
    case 4: {  // three stones
      const Drape d = drape(f, 1.0);
      beads_along(cr, d, 50, std::max(0.5, unit * 0.16), m, s, false);
      // The outer two are equally far from 0.5 and so hang at the same height. The exact
      // comparison for the larger middle stone works because t takes the literal 0.5 itself.
      for (double t : {0.36, 0.5, 0.64}) {
        const Point p = d.at(t);
        gem(cr, p.x, p.y - unit * 0.6, unit * (t == 0.5 ? 1.2 : 0.8), colour, s);
      }
      break;
    }
    default: {  // a locket
      const Drape d = drape(f, 1.3);
      beads_along(cr, d, 60, std::max(0.5, unit * 0.16), m, s, false);
      cairo_new_path(cr);
      // The oval's centre is as far below the chain as its half-height, so its top just touches
      // the lowest point. Its body is metal, and the stone colour is left to the small gem.
      ellipse(cr, d.low.x, d.low.y - unit * 1.5, unit * 1.2, unit * 1.5);
      filled_outlined(cr, m, s, d.low.y, d.low.y - unit * 3);
      gem(cr, d.low.x, d.low.y - unit * 1.5, unit * 0.6, colour, s);
      break;
    }
  }
}

void paint_bracelets(cairo_t* cr, const Look& look, Rgb colour, int variant, int sides) {
  if (look.half()) return;  // the close-up shows no wrists
  for (int side = 0; side < 2; ++side)
    if (sides & (1 << side)) one_bracelet(cr, look, side, colour, variant);
}

}  // namespace assetgen
