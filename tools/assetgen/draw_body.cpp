// SPDX-License-Identifier: MIT
// Parts are painted back to front: legs and feet, torso, slip, arms, neck, ears, head. Limbs are
// drawn in two passes (every outline, then every fill) so their segments merge into one shape.
//
// Sections: [outlines] shapes shared with clothes and hair; [head]; [half] the close-up; [full].
#include "tools/assetgen/draw_body.h"

#include <algorithm>
#include <cmath>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/palette.h"

namespace assetgen {
namespace {

// Paints the bare figure and her slip in design space, y up, from a Look and a skin colour.
// paint_body picks the close-up or the whole figure, and both finish with the same neck and head.
// Later parts hide the inner edges of earlier ones, so the order of calls shapes the result. The
// path builders at the end set no colour and only add to the current path, which lets one outline
// be filled, stroked, clipped or grown by g. Shape lists hold copies of the figure, so they can be
// run after the call that built them.
struct FaceCurve {
  double chin_w;  // how wide the chin is, as a share of the face's width
  double jaw;     // height of the jaw's turn, as a share of the head
  double widest;  // height of the widest line
};

FaceCurve face_curve(FaceShape f) {
  switch (f) {
    case FaceShape::Round:
      return {0.62, 0.14, 0.5};
    case FaceShape::Heart:
      return {0.3, 0.3, 0.6};
    case FaceShape::Soft:
      return {0.52, 0.18, 0.52};
    case FaceShape::Oval:
      break;
  }
  return {0.36, 0.25, 0.57};
}

// A limb segment whose radius runs from ra at a to rb at b.
void tapered(cairo_t* cr, Point a, Point b, double ra, double rb) {
  // Each end gets a half circle facing away from the other, and cairo joins the two arcs with
  // straight sides. From a = (0, 0) to b = (0, -10) ang is -90 degrees, so b's cap runs from -180
  // to 0 through the bottom.
  const double ang = std::atan2(b.y - a.y, b.x - a.x);
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.x, b.y, rb, ang - M_PI / 2, ang + M_PI / 2);
  cairo_arc(cr, a.x, a.y, ra, ang + M_PI / 2, ang + 3 * M_PI / 2);
  cairo_close_path(cr);
}

// A hand: a rounded mitten past the wrist, along the forearm, with its thumb towards the body.
void hand_path(cairo_t* cr, const Figure& f, int side, double grow) {
  const Limb& arm = f.arms[static_cast<std::size_t>(side)];
  const double ang = std::atan2(arm.end.y - arm.middle.y, arm.end.x - arm.middle.x);
  // The centre lies 0.45 of the hand's length past the wrist and the half length is 0.55, so with
  // no grow the ellipse starts 0.1 before the wrist and overlaps the forearm.
  const Point c{arm.end.x + std::cos(ang) * f.hand_len * 0.45,
                arm.end.y + std::sin(ang) * f.hand_len * 0.45};
  cairo_save(cr);
  cairo_translate(cr, c.x, c.y);
  cairo_rotate(cr, ang);
  cairo_scale(cr, f.hand_len * 0.55 + grow, f.forearm_r * 1.2 + grow);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path survives the restore but the uneven scale does not, so a later stroke has an even
  // width.
  cairo_restore(cr);
}

// Half of each outline falls inside its shape and is painted over by the fills, so about 2.5 * s
// stays visible outside and the lines across the joints vanish. Both passes call each shape, so a
// shape must give the same path twice. x0 and x1 are the same for each fill, giving the segments
// one common span.
void stroke_then_fill(cairo_t* cr, const std::vector<ShapeFn>& shapes, Rgb skin, double s,
                      double x0, double x1) {
  for (const ShapeFn& sh : shapes) {
    cairo_new_path(cr);
    sh(cr);
    set_colour(cr, darker(skin, 0.42));
    cairo_set_line_width(cr, std::max(1.0, 5 * s));
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
  for (const ShapeFn& sh : shapes) {
    cairo_new_path(cr);
    sh(cr);
    fill_rounded(cr, skin, x0, x1, 0.12, 0.1);
    cairo_new_path(cr);
  }
}

// [head] ------------------------------------------------------------------------------------------

void ears(cairo_t* cr, const Look& look, Rgb skin) {
  const Figure& f = look.fig;
  for (int side = 0; side < 2; ++side) {
    const double x = f.cx + side_sign(side) * f.ear_dx;
    cairo_new_path(cr);
    ellipse(cr, x, f.ear_y, f.ear_rx, f.ear_ry);
    fill_radial(cr, skin, x, f.ear_y, f.ear_ry, 0.1, 0.12);
    outline(cr, skin, 2.5, f.s);
    cairo_move_to(cr, x + side_sign(side) * f.ear_rx * 0.3, f.ear_y + f.ear_ry * 0.5);
    cairo_curve_to(cr, x + side_sign(side) * f.ear_rx * 0.5, f.ear_y, x, f.ear_y - f.ear_ry * 0.3,
                   x + side_sign(side) * f.ear_rx * 0.1, f.ear_y - f.ear_ry * 0.55);
    set_colour(cr, darker(skin, 0.3), 0.6);
    cairo_set_line_width(cr, std::max(0.8, 2.5 * f.s));
    cairo_stroke(cr);
  }
}

void cheeks(cairo_t* cr, const Figure& f) {
  const double y = f.mouth_y + (f.eye_y - f.mouth_y) * 0.4, r = f.face_rx * 0.2;
  for (int side = 0; side < 2; ++side) {
    const double x = f.cx + side_sign(side) * f.eye_dx * 1.12;
    cairo_pattern_t* p = cairo_pattern_create_radial(x, y, 0, x, y, r);
    cairo_pattern_add_color_stop_rgba(p, 0, 0.96, 0.52, 0.58, 0.45);
    cairo_pattern_add_color_stop_rgba(p, 1, 0.96, 0.52, 0.58, 0);
    cairo_set_source(cr, p);
    cairo_new_path(cr);
    ellipse(cr, x, y, r, r * 0.75);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
  }
}

void nose(cairo_t* cr, const Look& look, Rgb skin) {
  const Figure& f = look.fig;
  const double w = f.face_rx * 0.08, y = f.nose_y;
  set_colour(cr, darker(skin, 0.32), 0.8);
  cairo_set_line_width(cr, std::max(0.8, 3 * f.s));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_new_path(cr);
  switch (look.style->nose) {
    case Nose::Button:
      // With y up, angles from 207 to 333 degrees pass through 270, the bottom of the circle, so
      // the arc opens upwards.
      cairo_arc(cr, f.cx, y + w * 0.4, w, M_PI * 1.15, M_PI * 1.85);
      cairo_stroke(cr);
      break;
    case Nose::Curve:
      cairo_move_to(cr, f.cx + w * 0.15, y + w * 1.1);
      cairo_curve_to(cr, f.cx + w * 0.6, y + w * 0.4, f.cx + w * 0.45, y - w * 0.1, f.cx - w * 0.2,
                     y);
      cairo_stroke(cr);
      break;
    case Nose::Dot:
      for (int side = 0; side < 2; ++side) {
        // Without a new sub-path cairo would join the second dot to the first with a line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, f.cx + side_sign(side) * w * 0.45, y, w * 0.22, 0, 2 * M_PI);
      }
      cairo_fill(cr);
      break;
  }
  // A soft light on the bridge.
  cairo_new_path(cr);
  ellipse(cr, f.cx + w * 0.2, y + w * 2.2, w * 0.5, w * 1.4);
  set_colour(cr, lighter(skin, 0.5), 0.35);
  cairo_fill(cr);
}

void freckles_and_mark(cairo_t* cr, const Look& look, Rgb skin) {
  const Figure& f = look.fig;
  if (look.style->freckles) {
    // The seed depends only on a fixed name and the level, so a level's freckles keep their
    // pattern on each render. Adding or reordering the uniform calls below changes it.
    Random rnd(seed_of("freckles") + static_cast<std::uint64_t>(look.level));
    set_colour(cr, darker(skin, 0.3), 0.45);
    for (int i = 0; i < 14; ++i) {
      const double side = i % 2 == 0 ? -1 : 1;
      const double x = f.cx + side * rnd.uniform(f.eye_dx * 0.45, f.eye_dx * 1.35);
      const double y = f.nose_y + rnd.uniform(-0.1, 0.35) * (f.eye_y - f.mouth_y);
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, f.face_rx * rnd.uniform(0.012, 0.022), 0, 2 * M_PI);
    }
    // One fill for all 14 dots keeps overlapping freckles from darkening where the 0.45 alpha
    // would add up.
    cairo_fill(cr);
  }
  if (look.style->beauty_mark) {
    set_colour(cr, darker(skin, 0.55), 0.8);
    cairo_new_path(cr);
    cairo_arc(cr, f.cx + f.mouth_rx * 1.6, f.mouth_y + f.mouth_ry * 1.8, f.face_rx * 0.02, 0,
              2 * M_PI);
    cairo_fill(cr);
  }
}

// The ears go first so the face can cover their inner parts, and the cheeks, nose and marks come
// last because they lie on the filled skin. The neck must already be painted, since the face hides
// its top.
void head(cairo_t* cr, const Look& look, Rgb skin) {
  const Figure& f = look.fig;
  ears(cr, look, skin);
  cairo_new_path(cr);
  face_path(cr, look);
  fill_radial(cr, skin, f.cx - f.face_rx * 0.2, f.head_cy + f.face_ry * 0.2, f.face_ry * 1.25, 0.16,
              0.08);
  outline(cr, skin, 2.5, f.s);
  cheeks(cr, f);
  nose(cr, look, skin);
  freckles_and_mark(cr, look, skin);
}

// The neck from under the chin to the torso, outlined on its sides only, with the chin's shadow.
void neck(cairo_t* cr, const Figure& f, Rgb skin) {
  // Starts well above the chin so the face, painted later, hides the neck's upper edge.
  const double top = f.chin_y + f.face_ry * 0.4, nr = f.neck_rx, base = f.neck_base_y;
  // With the chin at 100 and the base at 80, flare is 7: the sides run straight down to 87, then
  // widen to 1.5 nr at 75.8.
  const double flare = (f.chin_y - base) * 0.35;
  auto path = [&] {
    cairo_new_path(cr);
    cairo_move_to(cr, f.cx - nr, top);
    cairo_line_to(cr, f.cx - nr, base + flare);
    cairo_curve_to(cr, f.cx - nr, base, f.cx - nr * 1.2, base - flare * 0.3, f.cx - nr * 1.5,
                   base - flare * 0.6);
    cairo_line_to(cr, f.cx + nr * 1.5, base - flare * 0.6);
    cairo_curve_to(cr, f.cx + nr * 1.2, base - flare * 0.3, f.cx + nr, base, f.cx + nr,
                   base + flare);
    cairo_line_to(cr, f.cx + nr, top);
    cairo_close_path(cr);
  };
  path();
  fill_rounded(cr, skin, f.cx - nr, f.cx + nr, 0.08, 0.12);
  cairo_save(cr);
  // The neck's path is still current after the fill, and the clip uses it to keep the chin's
  // shadow within the neck.
  cairo_clip(cr);
  cairo_new_path(cr);
  ellipse(cr, f.cx, f.chin_y - f.face_ry * 0.02, nr * 1.4, f.face_ry * 0.12);
  set_colour(cr, darker(skin, 0.25), 0.4);
  cairo_fill(cr);
  cairo_restore(cr);
  // Each side is stroked as an open line, so no edge appears where the neck runs into the torso.
  for (int side = 0; side < 2; ++side) {
    const double d = side_sign(side);
    cairo_new_path(cr);
    cairo_move_to(cr, f.cx + d * nr, top);
    cairo_line_to(cr, f.cx + d * nr, base + flare);
    cairo_curve_to(cr, f.cx + d * nr, base, f.cx + d * nr * 1.2, base - flare * 0.3,
                   f.cx + d * nr * 1.5, base - flare * 0.6);
    outline(cr, skin, 2.5, f.s);
  }
}

// The slip she wears under everything: her room's light colour with a trim of its main colour.
Rgb slip_colour(int level) {
  return mix(theme(level).light, theme(level).main, 0.25);
}

// [half] ------------------------------------------------------------------------------------------

void half_slip(cairo_t* cr, const Look& look) {
  const Figure& f = look.fig;
  // inner is the x around which half_body draws the arm crease, so the slip ends where the arms
  // begin. The offsets here are plain design units, not scaled by f.s, since only the close-up
  // uses them.
  const double inner = f.shoulder_dx - 2 * f.arm_r, top = f.shoulder_y - 115;
  const Rgb c = slip_colour(look.level);
  cairo_new_path(cr);
  cairo_move_to(cr, f.cx - inner, top);
  cairo_curve_to(cr, f.cx - inner * 0.5, top - 10, f.cx - inner * 0.2, top - 30, f.cx, top - 28);
  cairo_curve_to(cr, f.cx + inner * 0.2, top - 30, f.cx + inner * 0.5, top - 10, f.cx + inner, top);
  // The hem runs 20 below y = 0, the bottom of design space, so its outline stays out of the
  // picture.
  cairo_line_to(cr, f.cx + inner + 4, -20);
  cairo_line_to(cr, f.cx - inner - 4, -20);
  cairo_close_path(cr);
  fill_rounded(cr, c, f.cx - inner, f.cx + inner, 0.2, 0.08);
  outline(cr, c, 2.5, 1);
  for (int side = 0; side < 2; ++side) {
    const double d = side_sign(side);
    cairo_new_path(cr);
    cairo_move_to(cr, f.cx + d * inner * 0.72, top - 6);
    cairo_line_to(cr, f.cx + d * f.shoulder_dx * 0.55, f.shoulder_y + 4);
    set_colour(cr, darker(c, 0.15));
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
  }
}

void half_body(cairo_t* cr, const Look& look, Rgb skin) {
  const Figure& f = look.fig;
  // This clip holds for all the drawing below and is lifted only by the restore in paint_body.
  clip_to_window(cr);
  cairo_new_path(cr);
  torso_path(cr, look);
  fill_rounded(cr, skin, f.cx - f.shoulder_dx, f.cx + f.shoulder_dx, 0.12, 0.12);
  outline(cr, skin, 2.5, 1);
  // Where the arms meet the body, and the collarbones.
  set_colour(cr, darker(skin, 0.3), 0.55);
  cairo_set_line_width(cr, 2.5);
  for (int side = 0; side < 2; ++side) {
    const double d = side_sign(side), x = f.cx + d * (f.shoulder_dx - 2 * f.arm_r);
    cairo_new_path(cr);
    cairo_move_to(cr, x + d * 8, f.shoulder_y - 70);
    cairo_curve_to(cr, x, f.shoulder_y - 120, x - d * 2, f.shoulder_y - 200, x + d * 2, -20);
    cairo_stroke(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, f.cx + d * f.neck_rx * 1.3, f.neck_base_y - 22);
    cairo_curve_to(cr, f.cx + d * f.shoulder_dx * 0.3, f.neck_base_y - 30,
                   f.cx + d * f.shoulder_dx * 0.45, f.neck_base_y - 22,
                   f.cx + d * f.shoulder_dx * 0.55, f.neck_base_y - 26);
    set_colour(cr, darker(skin, 0.2), 0.35);
    cairo_stroke(cr);
    // Puts the crease colour back for the second side; the fainter collarbone colour would
    // otherwise carry over.
    set_colour(cr, darker(skin, 0.3), 0.55);
  }
  half_slip(cr, look);
  neck(cr, f, skin);
  head(cr, look, skin);
}

// [full] ------------------------------------------------------------------------------------------

std::vector<ShapeFn> leg_shapes(const Figure& f, double grow) {
  // The lambdas copy the figure and the limb, so the list may outlive the arguments. Thigh and
  // calf use the same radius at the knee, 1.05 calf_r + grow, so they meet without a step.
  std::vector<ShapeFn> out;
  for (int side = 0; side < 2; ++side) {
    const Limb leg = f.legs[static_cast<std::size_t>(side)];
    out.push_back([=](cairo_t* cr) {
      tapered(cr, leg.top, leg.middle, f.thigh_r + grow, f.calf_r * 1.05 + grow);
    });
    out.push_back([=](cairo_t* cr) {
      tapered(cr, leg.middle, leg.end, f.calf_r * 1.05 + grow, f.ankle_r + grow);
    });
    out.push_back([=](cairo_t* cr) { foot_path(cr, f, side, grow); });
  }
  return out;
}

void full_slip(cairo_t* cr, const Look& look) {
  const Figure& f = look.fig;
  const Rgb c = slip_colour(look.level);
  // The neckline lies 55% of the way down from shoulder to bust: 700 and 640 give 667.
  const double top = f.shoulder_y - (f.shoulder_y - f.bust_y) * 0.55;
  cairo_save(cr);
  cairo_new_path(cr);
  torso_path(cr, look);
  // Clipping to the torso lets a plain rectangle take the body's shape.
  cairo_clip(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, f.cx - f.shoulder_dx * 2, f.crotch_y - 20, f.shoulder_dx * 4,
                  top - f.crotch_y + 20);
  fill_rounded(cr, c, f.cx - f.hip_rx, f.cx + f.hip_rx, 0.2, 0.08);
  cairo_new_path(cr);
  // Only the neckline is stroked; the clip trims its ends at the torso's edge.
  cairo_move_to(cr, f.cx - f.shoulder_dx, top);
  cairo_line_to(cr, f.cx + f.shoulder_dx, top);
  outline(cr, c, 3, f.s);
  cairo_restore(cr);
  for (int side = 0; side < 2; ++side) {
    const double d = side_sign(side);
    cairo_new_path(cr);
    cairo_move_to(cr, f.cx + d * f.shoulder_dx * 0.42, top);
    cairo_line_to(cr, f.cx + d * f.shoulder_dx * 0.5, f.shoulder_y);
    set_colour(cr, darker(c, 0.15));
    cairo_set_line_width(cr, std::max(1.0, 8 * f.s));
    cairo_stroke(cr);
  }
}

void full_body(cairo_t* cr, const Look& look, Rgb skin) {
  const Figure& f = look.fig;
  // Both legs share one call, so no outline divides them where they overlap. The torso, painted
  // next, covers the tops of the thighs.
  stroke_then_fill(cr, leg_shapes(f, 0), skin, f.s, f.cx - f.hip_rx, f.cx + f.hip_rx);
  cairo_new_path(cr);
  torso_path(cr, look);
  fill_rounded(cr, skin, f.cx - f.shoulder_dx, f.cx + f.shoulder_dx, 0.12, 0.12);
  outline(cr, skin, 2.5, f.s);
  full_slip(cr, look);
  for (int side = 0; side < 2; ++side)
    stroke_then_fill(cr, arm_shapes(look, side), skin, f.s, f.cx - f.shoulder_dx * 1.6,
                     f.cx + f.shoulder_dx * 1.6);
  neck(cr, f, skin);
  head(cr, look, skin);
}

}  // namespace

// [outlines] --------------------------------------------------------------------------------------

void foot_path(cairo_t* cr, const Figure& f, int side, double g) {
  const Point a = f.legs[static_cast<std::size_t>(side)].end;
  // d mirrors the foot: the heel lies behind the ankle and the toes run in the direction of d. g
  // lowers the sole below floor_y as well as pushing heel and toes outwards.
  const double d = side_sign(side), l = f.foot_len, h = f.foot_h, y = f.floor_y;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, a.x - d * (0.2 * l + g), y + h * 0.95);
  cairo_curve_to(cr, a.x - d * (0.3 * l + g), y + h * 0.6, a.x - d * (0.3 * l + g), y - g,
                 a.x - d * 0.12 * l, y - g);
  cairo_line_to(cr, a.x + d * 0.7 * l, y - g);
  cairo_curve_to(cr, a.x + d * (0.98 * l + g), y - g, a.x + d * (l + g), y + h * 0.45 + g,
                 a.x + d * 0.75 * l, y + h * 0.55 + g);
  cairo_curve_to(cr, a.x + d * 0.45 * l, y + h * 0.7 + g, a.x + d * 0.2 * l, y + h * 1.05 + g,
                 a.x + d * 0.05 * l, y + h * 1.25 + g);
  cairo_close_path(cr);
}

void face_path(cairo_t* cr, const Look& look) {
  const Figure& f = look.fig;
  const FaceCurve fc = face_curve(look.style->face);
  const double h = f.crown_y - f.chin_y, rx = f.face_rx, cx = f.cx, c = f.chin_y;
  // The lower and upper curves meet here with control points at the same x, so the side is
  // vertical and has no corner. For Oval with h = 100, the widest line is 57 above the chin.
  const double wy = c + h * fc.widest;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, c);
  cairo_curve_to(cr, cx + rx * fc.chin_w, c, cx + rx, c + h * fc.jaw, cx + rx, wy);
  cairo_curve_to(cr, cx + rx, c + h * 0.92, cx + rx * 0.58, f.crown_y, cx, f.crown_y);
  cairo_curve_to(cr, cx - rx * 0.58, f.crown_y, cx - rx, c + h * 0.92, cx - rx, wy);
  cairo_curve_to(cr, cx - rx, c + h * fc.jaw, cx - rx * fc.chin_w, c, cx, c);
  cairo_close_path(cr);
}

// g moves the neck line and shoulders up, the sides out and the lower end down, while the bust,
// waist and hip heights stay put. The left side is traced downwards and the right side back up in
// mirror image, so a point changed on one side needs the same change on the other.
void torso_path(cairo_t* cr, const Look& look, double g) {
  const Figure& f = look.fig;
  const double cx = f.cx, nr = f.neck_rx, nb = f.neck_base_y + g, sd = f.shoulder_dx + g;
  const double sy = f.shoulder_y + g;
  cairo_new_sub_path(cr);
  // The close-up has no waist or legs: the shape drops from the shoulders, arms included, past the
  // bottom of design space.
  if (look.half()) {
    cairo_move_to(cr, cx - nr, nb + 10);
    cairo_curve_to(cr, cx - nr, nb - 10, cx - sd * 0.62, sy + 18, cx - sd * 0.85, sy + 8);
    cairo_curve_to(cr, cx - sd, sy + 2, cx - sd * 1.04, sy - 30, cx - sd * 1.03, sy - 70);
    cairo_line_to(cr, cx - sd * 0.99, -20 - g);
    cairo_line_to(cr, cx + sd * 0.99, -20 - g);
    cairo_line_to(cr, cx + sd * 1.03, sy - 70);
    cairo_curve_to(cr, cx + sd * 1.04, sy - 30, cx + sd, sy + 2, cx + sd * 0.85, sy + 8);
    cairo_curve_to(cr, cx + sd * 0.62, sy + 18, cx + nr, nb - 10, cx + nr, nb + 10);
    cairo_close_path(cr);
    return;
  }
  const double ar = f.arm_r, wr = f.waist_rx + g, hr = f.hip_rx + g;
  const double by = f.bust_y, wy = f.waist_y, hy = f.hip_y, cy = f.crotch_y - g;
  cairo_move_to(cr, cx - nr, nb + 4 * f.s);
  cairo_curve_to(cr, cx - nr, nb - 2 * f.s, cx - sd * 0.7, sy + 3 * f.s, cx - sd + ar * 0.4, sy);
  cairo_curve_to(cr, cx - sd - ar * 0.3, sy - ar * 0.6, cx - sd + ar * 0.3, sy - ar * 2.6,
                 cx - sd * 0.8, by);
  cairo_curve_to(cr, cx - sd * 0.75, by - (by - wy) * 0.5, cx - wr, wy + (by - wy) * 0.3, cx - wr,
                 wy);
  cairo_curve_to(cr, cx - wr, wy - (wy - hy) * 0.4, cx - hr, hy + (wy - hy) * 0.3, cx - hr, hy);
  cairo_curve_to(cr, cx - hr, hy - (hy - cy) * 0.5, cx - hr * 0.7, cy, cx, cy);
  cairo_curve_to(cr, cx + hr * 0.7, cy, cx + hr, hy - (hy - cy) * 0.5, cx + hr, hy);
  cairo_curve_to(cr, cx + hr, hy + (wy - hy) * 0.3, cx + wr, wy - (wy - hy) * 0.4, cx + wr, wy);
  cairo_curve_to(cr, cx + wr, wy + (by - wy) * 0.3, cx + sd * 0.75, by - (by - wy) * 0.5,
                 cx + sd * 0.8, by);
  cairo_curve_to(cr, cx + sd - ar * 0.3, sy - ar * 2.6, cx + sd + ar * 0.3, sy - ar * 0.6,
                 cx + sd - ar * 0.4, sy);
  cairo_curve_to(cr, cx + sd * 0.7, sy + 3 * f.s, cx + nr, nb - 2 * f.s, cx + nr, nb + 4 * f.s);
  cairo_close_path(cr);
}

// Gives upper arm, forearm and hand in that order, for side 0 or 1. The first two share the elbow
// radius, 1.1 forearm_r + g, so growing the arm keeps the joint smooth.
std::vector<ShapeFn> arm_shapes(const Look& look, int side, double g) {
  const Figure f = look.fig;
  const Limb arm = f.arms[static_cast<std::size_t>(side)];
  return {
      [=](cairo_t* cr) { tapered(cr, arm.top, arm.middle, f.arm_r + g, f.forearm_r * 1.1 + g); },
      [=](cairo_t* cr) {
        tapered(cr, arm.middle, arm.end, f.forearm_r * 1.1 + g, f.forearm_r + g);
      },
      [=](cairo_t* cr) { hand_path(cr, f, side, g); },
  };
}

// Lists the outlines of the body grown by g, one function per part, for the caller to run; nothing
// is drawn here. The parts overlap, so together they cover the figure without gaps between head,
// neck and torso. Legs are not among them.
std::vector<ShapeFn> body_envelope(const Look& look, double g, bool with_skirt) {
  const Figure f = look.fig;
  const Look l = look;
  std::vector<ShapeFn> out = {
      [=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        ellipse(cr, f.cx, f.head_cy, f.face_rx + g, f.face_ry + g);
      },
      [=](cairo_t* cr) {
        // The neck box reaches half of face_ry above the chin, less g, so it runs up into the
        // head.
        cairo_rectangle(cr, f.cx - f.neck_rx - g, f.neck_base_y - g, 2 * (f.neck_rx + g),
                        f.chin_y - f.neck_base_y + f.face_ry * 0.5);
      },
      [=](cairo_t* cr) { torso_path(cr, l, g); },
  };
  for (int side = 0; side < 2; ++side) {
    const double x = f.cx + side_sign(side) * f.ear_dx;
    out.push_back([=](cairo_t* cr) {
      cairo_new_sub_path(cr);
      ellipse(cr, x, f.ear_y, f.ear_rx + g, f.ear_ry + g);
    });
    // In the close-up the torso's outline already contains the arms.
    if (!look.half())
      for (ShapeFn& s : arm_shapes(look, side, g)) out.push_back(std::move(s));
  }
  if (with_skirt && !look.half()) {
    out.push_back([=](cairo_t* cr) {
      cairo_new_sub_path(cr);
      cairo_move_to(cr, f.cx - f.waist_rx * 1.3, f.waist_y);
      cairo_line_to(cr, f.cx + f.waist_rx * 1.3, f.waist_y);
      cairo_line_to(cr, f.cx + f.hip_rx * 2.4, f.knee_y);
      cairo_line_to(cr, f.cx - f.hip_rx * 2.4, f.knee_y);
      cairo_close_path(cr);
    });
  }
  return out;
}

// cr must already be in design space with y up. The save and restore keep the close-up's clip and
// the pen settings from reaching the caller, but the current path is not part of what they
// protect.
void paint_body(cairo_t* cr, const Look& look, Rgb skin) {
  cairo_save(cr);
  if (look.half())
    half_body(cr, look, skin);
  else
    full_body(cr, look, skin);
  cairo_restore(cr);
}

}  // namespace assetgen
