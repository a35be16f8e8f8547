// SPDX-License-Identifier: MIT
// Every eye feature follows one lid model per eye shape: the upper and lower lid are Bézier curves
// between the inner and outer corners, so lashes, shadow and eye always agree.
//
// Sections: [lids] the eye model; [eyes]; [lashes]; [brows]; [shadow]; [lips].
#include "tools/assetgen/draw_face.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/paint_kit.h"

namespace assetgen {
namespace {

// [lids] ------------------------------------------------------------------------------------------

struct LidShape {
  // Both heights set Bézier control points measured from the eye's centre, so the lid itself stays
  // lower. For Almond, control points at 1.15 and about 1.21 give a curve that stands about 0.89
  // eye_ry above the centre at t = 0.5.
  double top;     // upper lid height, in eye_ry
  double bottom;  // lower lid depth
  // A negative value lowers the outer corner and raises the inner one, as for Soft.
  double tilt;    // outer corner lifted by this much of eye_ry
};

// Almond leaves the switch and takes the final return, which also serves as the result for any
// value that matches no case.
LidShape lid_shape(EyeShape e) {
  switch (e) {
    case EyeShape::Cat:
      return {1.05, 0.7, 0.32};
    case EyeShape::Doe:
      return {1.32, 1.0, 0.02};
    case EyeShape::Round:
      return {1.3, 1.12, 0.0};
    case EyeShape::Narrow:
      return {0.95, 0.66, 0.12};
    case EyeShape::Soft:
      return {1.2, 0.95, -0.06};
    case EyeShape::Almond:
      break;
  }
  return {1.15, 0.8, 0.12};
}

// One eye: centre, outward direction d (-1 for the left eye) and its corners.
struct Eye {
  // Every horizontal offset is multiplied by d, so one set of formulas draws both eyes as mirror
  // images. Larger y is higher on the face.
  double x, y, rx, ry, d;
  LidShape lid;
  // The inner corner moves against the tilt by 0.3 of it. For Cat, the outer corner rises by 0.32
  // ry while the inner one drops by 0.096 ry.
  Point inner() const { return {x - d * rx, y - lid.tilt * ry * 0.3}; }
  Point outer() const { return {x + d * rx, y + lid.tilt * ry}; }
  // Control points of the upper lid from inner to outer corner, and of the lower lid back.
  Point top1() const { return {x - d * rx * 0.55, y + ry * lid.top}; }
  Point top2() const { return {x + d * rx * 0.45, y + ry * lid.top * 1.05}; }
  Point bottom1() const { return {x + d * rx * 0.5, y - ry * lid.bottom}; }
  Point bottom2() const { return {x - d * rx * 0.5, y - ry * lid.bottom}; }
  // A point on the upper lid, t from 0 (inner) to 1 (outer).
  Point on_top(double t) const {
    // This evaluates the cubic with the same four points that upper_lid draws, so lashes and
    // shimmer placed here sit exactly on the visible lid. t is the curve parameter and not a share
    // of the eye's width; at t = 0.5 the four points weigh 1/8, 3/8, 3/8 and 1/8.
    const Point a = inner(), b = top1(), c = top2(), e = outer();
    const double u = 1 - t;
    return {u * u * u * a.x + 3 * u * u * t * b.x + 3 * u * t * t * c.x + t * t * t * e.x,
            u * u * u * a.y + 3 * u * u * t * b.y + 3 * u * t * t * c.y + t * t * t * e.y};
  }
};

Eye eye_of(const Look& look, int side) {
  const Figure& f = look.fig;
  const double d = side_sign(side);
  return {f.cx + d * f.eye_dx, f.eye_y, f.eye_rx, f.eye_ry, d, lid_shape(look.style->eyes)};
}

// Starts its own subpath and leaves the current point at the outer corner. almond and one_lash
// both continue from there, so the direction from inner to outer must stay.
void upper_lid(cairo_t* cr, const Eye& e) {
  const Point a = e.inner(), b = e.top1(), c = e.top2(), o = e.outer();
  cairo_move_to(cr, a.x, a.y);
  cairo_curve_to(cr, b.x, b.y, c.x, c.y, o.x, o.y);
}

// Appends to the current path without clearing it. one_shadow needs this to combine the eye with a
// rectangle; a caller that wants the eye alone must start a new path first.
void almond(cairo_t* cr, const Eye& e) {
  cairo_new_sub_path(cr);
  upper_lid(cr, e);
  const Point b1 = e.bottom1(), b2 = e.bottom2(), a = e.inner();
  cairo_curve_to(cr, b1.x, b1.y, b2.x, b2.y, a.x, a.y);
  cairo_close_path(cr);
}

// [eyes] ------------------------------------------------------------------------------------------

void one_eye(cairo_t* cr, const Eye& e, Rgb iris, double s, int variant) {
  cairo_new_path(cr);
  almond(cr, e);
  // The clip below takes the current path, so the almond must still be in place once this fill is
  // done.
  fill_vertical(cr, hex(0xE8E4EE), hex(0xFFFFFF), e.y + e.ry, e.y - e.ry * 0.3);
  cairo_save(cr);
  cairo_clip(cr);
  // The smaller limit wins: with rx 20 and ry 10 the choice is between 12.4 and 10.5, giving 10.5.
  // An iris limited by height can reach past the lids, and the clip then cuts it so that it looks
  // partly covered.
  const double r = std::min(e.rx * 0.62, e.ry * 1.05);
  const double ix = e.x - e.d * e.rx * 0.04, iy = e.y - e.ry * 0.05;
  cairo_new_path(cr);
  cairo_arc(cr, ix, iy, r, 0, 2 * M_PI);
  // The light inner circle sits 0.3 r below the iris centre, which makes the lower part of the
  // iris brighter than the part under the upper lid.
  cairo_pattern_t* p = cairo_pattern_create_radial(ix, iy - r * 0.3, r * 0.1, ix, iy, r);
  const Rgb light = lighter(iris, 0.45), dark = darker(iris, 0.35);
  cairo_pattern_add_color_stop_rgb(p, 0, light.r, light.g, light.b);
  cairo_pattern_add_color_stop_rgb(p, 0.7, iris.r, iris.g, iris.b);
  cairo_pattern_add_color_stop_rgb(p, 1, dark.r, dark.g, dark.b);
  cairo_set_source(cr, p);
  // The circle is kept for the rim stroke that follows. The pattern can be released at once
  // because the context holds its own reference to it.
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_colour(cr, darker(iris, 0.5));
  cairo_set_line_width(cr, std::max(0.6, 2.2 * s));
  cairo_stroke(cr);
  // Iris flecks: a ring in some items, so neighbouring colours also differ in pattern.
  if (variant % 3 == 2) {
    // The stroke before this emptied the path, so the arc starts without a joining line. The ring
    // covers about 0.62 r to 0.74 r, between the pupil's edge at 0.45 r and the dark rim.
    cairo_arc(cr, ix, iy, r * 0.68, 0, 2 * M_PI);
    set_colour(cr, lighter(iris, 0.6), 0.6);
    cairo_set_line_width(cr, std::max(0.5, r * 0.12));
    cairo_stroke(cr);
  }
  cairo_arc(cr, ix, iy, r * 0.45, 0, 2 * M_PI);
  set_colour(cr, hex(0x1A1420));
  cairo_fill(cr);
  // The shade the upper lid throws, and two highlights.
  cairo_rectangle(cr, e.x - e.rx * 1.2, e.y + e.ry * 0.35, e.rx * 2.4, e.ry * 2);
  set_colour(cr, hex(0x3A2A40), 0.18);
  cairo_fill(cr);
  set_colour(cr, {1, 1, 1}, 0.95);
  // The offsets follow d, so the highlights are mirrored between the eyes: the large one lies up
  // and outwards, the small one down and inwards. Both stay within the iris circle.
  cairo_arc(cr, ix + e.d * r * 0.35, iy + r * 0.38, r * 0.26, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, ix - e.d * r * 0.3, iy - r * 0.35, r * 0.12, 0, 2 * M_PI);
  cairo_fill(cr);
  // Restoring removes the clip, which would otherwise hide the outer half of the rim's stroke. The
  // earlier fills used up the path, so the almond is built again.
  cairo_restore(cr);
  cairo_new_path(cr);
  almond(cr, e);
  set_colour(cr, hex(0x6A4A50), 0.8);
  cairo_set_line_width(cr, std::max(0.6, 2 * s));
  cairo_stroke(cr);
}

// [lashes] ----------------------------------------------------------------------------------------

struct LashStyle {
  int count;
  double length;  // in eye_ry
  double wing;    // how far the liner flicks out past the corner, in eye_rx
  bool lower;     // lower lashes too
  // Scales how far a lash's second control point is pulled back from its tip; at 0 the lash would
  // be straight.
  double curl;
};

constexpr std::array<LashStyle, 6> kLashStyles = {{
    {7, 0.55, 0.12, false, 0.5},
    {9, 0.8, 0.22, true, 0.7},
    {6, 0.65, 0.42, false, 0.3},
    {11, 0.95, 0.18, true, 1.0},
    {5, 0.5, 0.3, true, 0.4},
    {8, 1.05, 0.3, false, 0.9},
}};

void one_lash(cairo_t* cr, const Eye& e, Rgb c, int variant) {
  // Items count from 1 and the styles repeat after six, so item 7 looks like item 1. The unsigned
  // cast keeps the index inside the table even for 0.
  const LashStyle& st = kLashStyles[static_cast<std::size_t>(variant - 1) % kLashStyles.size()];
  // The liner along the upper lid, thicker towards the outer corner, with its wing.
  const Point o = e.outer();
  cairo_new_path(cr);
  upper_lid(cr, e);
  // The line runs out to the wing's tip and then doubles back to just inside the corner, and this
  // is what thickens the liner there. A wing of 0.42 ends 0.42 rx beyond the corner and 0.586 ry
  // above it.
  cairo_line_to(cr, o.x + e.d * e.rx * st.wing, o.y + e.ry * (0.25 + st.wing * 0.8));
  cairo_line_to(cr, o.x - e.d * e.rx * 0.1, o.y + e.ry * 0.12);
  set_colour(cr, c);
  cairo_set_line_width(cr, std::max(1.0, e.ry * 0.22));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  const double len = e.ry * st.length;
  cairo_set_line_width(cr, std::max(0.6, e.ry * 0.085));
  for (int i = 0; i < st.count; ++i) {
    // The half step centres each lash in its share of the lid and keeps the last one off the
    // corner. Five lashes stand at t = 0.37, 0.51, 0.65, 0.79 and 0.93.
    const double t = 0.3 + 0.7 * (i + 0.5) / st.count;  // lashes grow towards the outer corner
    const Point p = e.on_top(t);
    const double l = len * (0.55 + 0.45 * t);
    // Straight up is a quarter turn because y grows upwards. Subtracting for d = 1 and adding for
    // d = -1 leans both sides away from the nose, more strongly as t grows.
    const double ang = M_PI / 2 - e.d * (0.15 + t * 0.9);  // leaning outwards
    const Point tip{p.x + std::cos(ang) * l, p.y + std::sin(ang) * l};
    cairo_move_to(cr, p.x, p.y);
    cairo_curve_to(cr, p.x + std::cos(ang) * l * 0.5, p.y + std::sin(ang) * l * 0.5,
                   tip.x - e.d * l * 0.2 * st.curl, tip.y - l * 0.1 * st.curl, tip.x, tip.y);
  }
  cairo_stroke(cr);
  if (st.lower) {
    cairo_set_line_width(cr, std::max(0.5, e.ry * 0.06));
    for (int i = 0; i < 4; ++i) {
      const double t = 0.5 + 0.12 * i;
      const double x = e.x - e.d * e.rx + e.d * 2 * e.rx * t;
      // A sine arc stands in for the lower lid's Bézier curve. The factor 0.72 is close to the
      // 0.75 of its control depth that such a cubic reaches midway between level corners.
      const double y = e.y - e.ry * e.lid.bottom * 0.72 * std::sin(t * M_PI) + e.lid.tilt * 0.3;
      cairo_move_to(cr, x, y);
      cairo_line_to(cr, x + e.d * e.ry * 0.12, y - e.ry * 0.3);
    }
    cairo_stroke(cr);
  }
}

// [brows] -----------------------------------------------------------------------------------------

struct BrowStyle {
  double thick;  // in eye_ry
  double arch;   // peak height over the ends
  double peak;   // where the peak stands, 0 inner .. 1 outer
};

constexpr std::array<BrowStyle, 6> kBrowStyles = {{
    {0.34, 0.32, 0.62},
    {0.24, 0.5, 0.7},
    {0.46, 0.2, 0.55},
    {0.3, 0.12, 0.5},
    {0.2, 0.4, 0.66},
    {0.4, 0.36, 0.6},
}};

// Traces one closed shape: the upper edge from the inner end over the peak to the outer end, then
// the lower edge back. The two edges meet in a point at the outer end, while the inner end stays
// blunt.
void one_brow(cairo_t* cr, const Look& look, int side, Rgb c, int variant) {
  const Figure& f = look.fig;
  const BrowStyle& st = kBrowStyles[static_cast<std::size_t>(variant - 1) % kBrowStyles.size()];
  const double d = side_sign(side), x = f.cx + d * f.eye_dx, y = f.brow_y;
  const double w = f.brow_rx, th = f.eye_ry * st.thick, arch = f.eye_ry * st.arch;
  const double x_in = x - d * w * 0.92, x_out = x + d * w * 1.05;
  // Measured along the brow from its inner end, so it works for both sides. A peak of 0.62 on a
  // length of 1.97 w lies about 0.30 w outwards of the eye's centre.
  const double x_peak = x_in + (x_out - x_in) * st.peak;
  cairo_new_path(cr);
  cairo_move_to(cr, x_in, y - th * 0.3);
  cairo_curve_to(cr, x_in + (x_peak - x_in) * 0.4, y + arch * 0.7, x_peak - (x_peak - x_in) * 0.2,
                 y + arch + th * 0.5, x_peak, y + arch + th * 0.5);
  cairo_curve_to(cr, x_peak + (x_out - x_peak) * 0.4, y + arch + th * 0.45, x_out, y + arch * 0.3,
                 x_out, y - arch * 0.35);
  cairo_curve_to(cr, x_out - (x_out - x_peak) * 0.3, y + arch * 0.2, x_peak, y + arch - th * 0.5,
                 x_peak - (x_peak - x_in) * 0.3, y + arch - th * 0.55);
  cairo_curve_to(cr, x_in + (x_peak - x_in) * 0.3, y + arch * 0.4 - th * 0.7, x_in, y - th * 0.6,
                 x_in, y - th * 0.3);
  cairo_close_path(cr);
  fill_rounded(cr, c, x_in, x_out, 0.15, 0.05);
  cairo_new_path(cr);
}

// [shadow] ----------------------------------------------------------------------------------------

void one_shadow(cairo_t* cr, const Eye& e, Rgb c, int variant) {
  const Point a = e.inner(), o = e.outer();
  // The shadow's height cycles with the item: 1.85 eye_ry for item 1, 2.1 for item 2 and 1.6 for
  // item 3.
  const double top = e.y + e.ry * (1.6 + 0.25 * (variant % 3));
  // The lid: from the inner corner over the upper lid to past the outer corner, then back along a
  // higher curve under the brow.
  auto lid = [&] {
    // Kept as a lambda because filling empties the path and even items fill the same shape twice.
    cairo_new_path(cr);
    cairo_move_to(cr, a.x - e.d * e.rx * 0.1, a.y);
    cairo_curve_to(cr, a.x, top, o.x - e.d * e.rx * 0.2, top + e.ry * 0.1, o.x + e.d * e.rx * 0.35,
                   o.y + e.ry * 0.3);
    cairo_curve_to(cr, o.x + e.d * e.rx * 0.1, o.y - e.ry * 0.1, o.x, o.y, o.x, o.y);
    // The lid is followed from the outer corner back to the inner one, so its control points come
    // in reverse order. That makes the shadow's lower edge match the curve of upper_lid.
    const Point c2 = e.top2(), c1 = e.top1();
    cairo_curve_to(cr, c2.x, c2.y, c1.x, c1.y, a.x, a.y);
    cairo_close_path(cr);
  };
  cairo_save(cr);
  // With the even-odd rule, a point inside both the huge rectangle and the almond counts as
  // outside. The clip therefore leaves out the eye itself, and shadow cannot cover an eye painted
  // earlier.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
  cairo_new_path(cr);
  cairo_rectangle(cr, -4000, -4000, 8768, 9024);
  almond(cr, e);
  cairo_clip(cr);
  lid();
  // Below the start of the gradient the first stop simply continues, so the colour is strongest
  // near the lashes and fades to nothing towards the brow.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, e.y + e.ry * 0.6, 0, top + e.ry * 0.1);
  cairo_pattern_add_color_stop_rgba(p, 0, c.r, c.g, c.b, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 0.6, c.r, c.g, c.b, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 0.0);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Deeper at the outer corner in some items, shimmer in others.
  if (variant % 2 == 0) {
    lid();
    cairo_pattern_t* q =
        cairo_pattern_create_radial(o.x, o.y + e.ry * 0.4, 0, o.x, o.y + e.ry * 0.4, e.rx * 0.8);
    const Rgb deep = darker(c, 0.35);
    cairo_pattern_add_color_stop_rgba(q, 0, deep.r, deep.g, deep.b, 0.7);
    cairo_pattern_add_color_stop_rgba(q, 1, deep.r, deep.g, deep.b, 0);
    cairo_set_source(cr, q);
    cairo_fill(cr);
    cairo_pattern_destroy(q);
  } else {
    set_colour(cr, lighter(c, 0.75), 0.9);
    for (int i = 0; i < 4; ++i) {
      // Four stars at t = 0.2, 0.4, 0.6 and 0.8, alternating 0.35 and 0.5 eye_ry above the lid,
      // gathered in one path and filled together.
      const Point pt = e.on_top(0.2 + 0.2 * i);
      star_up(cr, pt.x, pt.y + e.ry * (0.35 + 0.15 * (i % 2)), e.ry * 0.16, e.ry * 0.06, 4);
    }
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

// [lips] ------------------------------------------------------------------------------------------

struct LipCurve {
  double width;  // in mouth_rx
  double upper;  // upper lip height, in mouth_ry
  double lower;  // lower lip depth
  double bow;    // depth of the cupid's bow
  double smile;  // corners lifted
};

// Full leaves the switch for the final return, which also covers a value without a case.
LipCurve lip_curve(LipShape l) {
  switch (l) {
    case LipShape::Heart:
      return {0.86, 0.95, 0.95, 0.4, 0.1};
    case LipShape::Small:
      return {0.74, 0.8, 0.95, 0.25, 0.12};
    case LipShape::Wide:
      return {1.12, 0.75, 0.95, 0.2, 0.35};
    case LipShape::Full:
      break;
  }
  return {1.0, 0.9, 1.12, 0.28, 0.15};
}

// Runs from the left corner over the two peaks at 0.22 w either side of the middle to the right
// corner, then back along the lower lip.
void lips_outline(cairo_t* cr, double cx, double cy, double w, double h, const LipCurve& lc) {
  const double up = h * lc.upper, down = h * lc.lower, corner = cy + h * lc.smile;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - w, corner);
  cairo_curve_to(cr, cx - w * 0.7, cy + up * 0.7, cx - w * 0.45, cy + up * 1.05, cx - w * 0.22,
                 cy + up);
  // The bow lowers the middle of the upper lip between the peaks. For Heart, the peaks stand at
  // 0.95 h and the middle at 0.95 * (1 - 0.4) = 0.57 h.
  cairo_curve_to(cr, cx - w * 0.1, cy + up * 0.98, cx - w * 0.05, cy + up * (1 - lc.bow), cx,
                 cy + up * (1 - lc.bow));
  cairo_curve_to(cr, cx + w * 0.05, cy + up * (1 - lc.bow), cx + w * 0.1, cy + up * 0.98,
                 cx + w * 0.22, cy + up);
  cairo_curve_to(cr, cx + w * 0.45, cy + up * 1.05, cx + w * 0.7, cy + up * 0.7, cx + w, corner);
  cairo_curve_to(cr, cx + w * 0.75, cy - down * 0.9, cx + w * 0.3, cy - down, cx, cy - down);
  cairo_curve_to(cr, cx - w * 0.3, cy - down, cx - w * 0.75, cy - down * 0.9, cx - w, corner);
  cairo_close_path(cr);
}

}  // namespace

// Only adds to the path, so a caller can collect both eyes before filling, and has to clear any
// earlier path itself.
void eye_path(cairo_t* cr, const Look& look, int side) {
  almond(cr, eye_of(look, side));
}

void paint_eyes(cairo_t* cr, const Look& look, Rgb iris, int variant) {
  for (int side = 0; side < 2; ++side) one_eye(cr, eye_of(look, side), iris, look.s(), variant);
}

void paint_lashes(cairo_t* cr, const Look& look, Rgb colour, int variant) {
  for (int side = 0; side < 2; ++side) one_lash(cr, eye_of(look, side), colour, variant);
}

void paint_brows(cairo_t* cr, const Look& look, Rgb colour, int variant) {
  for (int side = 0; side < 2; ++side) one_brow(cr, look, side, colour, variant);
}

void paint_shadow(cairo_t* cr, const Look& look, Rgb colour, int variant) {
  for (int side = 0; side < 2; ++side) one_shadow(cr, eye_of(look, side), colour, variant);
}

void paint_lips(cairo_t* cr, const Look& look, Rgb colour, int variant) {
  const Figure& f = look.fig;
  const LipCurve lc = lip_curve(look.style->lips);
  // Only the width is scaled by the lip shape here; lips_outline applies the shape's heights to h,
  // so scaling h as well would count them twice.
  const double w = f.mouth_rx * lc.width, h = f.mouth_ry, cx = f.cx, cy = f.mouth_y;
  cairo_new_path(cr);
  lips_outline(cr, cx, cy, w, h, lc);
  fill_vertical(cr, lighter(colour, 0.12), darker(colour, 0.12), cy + h, cy - h);
  outline(cr, colour, 2, f.s, 0.35);
  // Where the lips meet, a little smile.
  const double corner = cy + h * lc.smile;
  // This line uses the same corner height as the outline but stops at 0.96 w, just inside it. Its
  // control points lie below the centre, so the middle sags and the ends turn up.
  cairo_move_to(cr, cx - w * 0.96, corner);
  cairo_curve_to(cr, cx - w * 0.4, cy - h * 0.12, cx + w * 0.4, cy - h * 0.12, cx + w * 0.96,
                 corner);
  outline(cr, colour, 2.4, f.s, 0.5);
  // Finish: gloss, glitter or a soft ombre towards the middle.
  switch ((variant - 1) % 3) {
    case 0:
      cairo_new_path(cr);
      ellipse(cr, cx + w * 0.25, cy - h * 0.5, w * 0.16, h * 0.18);
      set_colour(cr, {1, 1, 1}, 0.6);
      cairo_fill(cr);
      break;
    case 1: {
      // The seed depends on the item number and a fixed word, not on time, so glitter items differ
      // in their seeds.
      Random rnd(seed_of("glitter") + static_cast<std::uint64_t>(variant));
      set_colour(cr, lighter(colour, 0.7), 0.9);
      for (int i = 0; i < 10; ++i) {
        // Without a new subpath, each arc would be joined to the previous dot by a line and the
        // fill would cover the area between them.
        cairo_new_sub_path(cr);
        cairo_arc(cr, cx + rnd.uniform(-0.7, 0.7) * w, cy + rnd.uniform(-0.8, 0.6) * h,
                  std::max(0.4, h * 0.08), 0, 2 * M_PI);
      }
      cairo_fill(cr);
      break;
    }
    default:
      cairo_new_path(cr);
      ellipse(cr, cx, cy - h * 0.05, w * 0.45, h * 0.5);
      set_colour(cr, darker(colour, 0.25), 0.35);
      cairo_fill(cr);
      break;
  }
}

}  // namespace assetgen
