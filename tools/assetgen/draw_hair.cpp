// SPDX-License-Identifier: MIT
// A hairstyle is a row of numbers (how wide, how long, which fringe, which extras) over four
// pieces: the back (behind her, kept off her outline), the cap over the top of the head down to
// the hairline, locks falling in front of the shoulders, and extras (buns, tails, braid, bow).
// Nothing reaches below the fringe line over the face, and no lock starts above the earrings.
//
// Sections: [styles]; [pieces] shading and outlines; [back]; [cap]; [front]; [tiara]; [entry].
#include "tools/assetgen/draw_hair.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw_body.h"
#include "tools/assetgen/draw_jewellery.h"
#include "tools/assetgen/paint_kit.h"

namespace assetgen {
namespace {

// [styles] ----------------------------------------------------------------------------------------

enum class Length { Ear, Nape, Chin, Shoulder, Chest, Long };
// The fringe only selects the curves in hairline(); how low the hair may come is worked out from
// the face in make_hair.
enum class Fringe { Blunt, Side, Centre, Back, Curly };
// Ponytail and Pigtails are split: the hair is painted with the back and the gem at the tie with
// the front. The others are painted wholly in front.
enum class Extra { None, Ponytail, Pigtails, Bun, SpaceBuns, Braid, Bow };

struct HairSpec {
  double width;  // half-width of the back at the temples, in face widths
  Length length;
  Fringe fringe;
  bool locks;    // locks fall in front of the shoulders
  double waves;  // waviness of the long sides
  // Swaps the smooth back and cap for merged round curls and raises the volume from 0.12 to 0.2
  // face widths.
  bool curly;
  Extra extra;
};

// In the order of `HairStyle`.
constexpr std::array<HairSpec, 12> kSpecs = {{
    {1.24, Length::Long, Fringe::Side, true, 0.07, false, Extra::None},              // LongWavy
    {1.16, Length::Long, Fringe::Centre, true, 0.0, false, Extra::None},             // LongStraight
    {1.45, Length::Chest, Fringe::Curly, false, 0.0, true, Extra::None},             // Curls
    {1.06, Length::Ear, Fringe::Back, false, 0.0, false, Extra::Ponytail},           // HighPonytail
    {1.1, Length::Nape, Fringe::Centre, false, 0.0, false, Extra::Pigtails},         // Pigtails
    {1.05, Length::Ear, Fringe::Back, false, 0.0, false, Extra::Bun},                // Bun
    {1.28, Length::Chin, Fringe::Blunt, false, 0.0, false, Extra::None},             // Bob
    {1.12, Length::Shoulder, Fringe::Side, false, 0.0, false, Extra::Braid},         // SideBraid
    {1.18, Length::Long, Fringe::Blunt, true, 0.02, false, Extra::None},             // Bangs
    {1.08, Length::Shoulder, Fringe::Centre, false, 0.03, false, Extra::SpaceBuns},  // SpaceBuns
    {1.2, Length::Long, Fringe::Centre, true, 0.04, false, Extra::Bow},              // HalfUp
    {1.07, Length::Ear, Fringe::Side, false, 0.0, false, Extra::None},               // Pixie
}};

// A plain index into the table, so a new style needs its row at the same position as its
// enumerator.
const HairSpec& spec_of(HairStyle h) {
  return kSpecs[static_cast<std::size_t>(h)];
}

// [pieces] ----------------------------------------------------------------------------------------

struct Hair {
  // Hair borrows the look and its figure, so it must not outlive the Look it was made from. Copies
  // of it share that limit.
  const Look& look;
  const Figure& f;
  HairSpec spec;
  Rgb c;
  double w, r;      // face half-width and half-height
  double fringe_y;  // the lowest the hair may come over the forehead
  double temple_y;  // where the hairline meets the side of the face, just above the ear
  double volume;    // how far the hair stands off the head
};

// Works out once the measures that the pieces share, so that back, cap and front meet at the same
// temple and fringe lines.
Hair make_hair(const Look& look, HairStyle style, Rgb c) {
  const Figure& f = look.fig;
  const HairSpec& sp = spec_of(style);
  // The values follow the order of Hair's fields. Design y grows upwards, so adding to brow_y puts
  // the fringe line above the brows and adding to ear_y puts the temple line above the ear's
  // centre.
  return {look,
          f,
          sp,
          c,
          f.face_rx,
          f.face_ry,
          f.brow_y + f.eye_ry * 0.95,
          f.ear_y + f.ear_ry * 1.15,
          f.face_rx * (sp.curly ? 0.2 : 0.12)};
}

// Fills the current path, light at y_top and dark at y_bottom. Because y grows upwards, y_top is
// the larger number.
void shade(cairo_t* cr, const Hair& h, double y_top, double y_bottom) {
  fill_vertical(cr, lighter(h.c, 0.22), darker(h.c, 0.12), y_top, y_bottom);
}

void hair_outline(cairo_t* cr, const Hair& h) {
  outline(cr, h.c, 2.5, h.f.s, 0.45);
}

// Darker strands falling from `from` across the current clip.
void strands(cairo_t* cr, const Hair& h, Point from, double spread, double y_end, int n) {
  set_colour(cr, darker(h.c, 0.35), 0.35);
  // The floor keeps strands visible on small figures: a scale of 0.2 would give 0.44 and gets 0.6.
  cairo_set_line_width(cr, std::max(0.6, 2.2 * h.f.s));
  for (int i = 0; i < n; ++i) {
    // Spaces the strands evenly about the middle: n = 4 gives -0.375, -0.125, 0.125 and 0.375.
    // They start close together and fan out, so with a spread of 100 the first goes from -11.25 to
    // about -39.
    const double t = (i + 0.5) / n - 0.5;
    cairo_move_to(cr, from.x + t * spread * 0.3, from.y);
    cairo_curve_to(cr, from.x + t * spread * 0.9, from.y - (from.y - y_end) * 0.3,
                   from.x + t * spread * 1.1, from.y - (from.y - y_end) * 0.7,
                   from.x + t * spread * 1.05, y_end);
  }
  // One stroke for the whole set, so that strands which cross do not darken twice where they
  // overlap.
  cairo_stroke(cr);
}

// A soft light band across the hair at height y.
void shine(cairo_t* cr, const Hair& h, double y, double half_width) {
  // The control points lie above the ends, so the band arches with the top of the head.
  cairo_move_to(cr, h.f.cx - half_width, y - h.r * 0.05);
  cairo_curve_to(cr, h.f.cx - half_width * 0.4, y + h.r * 0.06, h.f.cx + half_width * 0.4,
                 y + h.r * 0.06, h.f.cx + half_width, y - h.r * 0.05);
  set_colour(cr, lighter(h.c, 0.55), 0.2);
  cairo_set_line_width(cr, h.r * 0.06);
  cairo_stroke(cr);
}

// Smooth curve through the points (Catmull-Rom), continuing the current path.
void through(cairo_t* cr, const std::vector<Point>& p) {
  // The path must already stand at p[0], because only the ends of segments are added. With fewer
  // than two points nothing is added, and writing i + 1 avoids an underflow on an empty list.
  for (std::size_t i = 0; i + 1 < p.size(); ++i) {
    const Point a = p[i == 0 ? 0 : i - 1], b = p[i], c = p[i + 1];
    // The first and last points stand in for their missing neighbours, which keeps the indices in
    // range and lets the curve end on the last point.
    const Point d = p[std::min(i + 2, p.size() - 1)];
    // Each control point lies a sixth of the neighbours' distance along. For x = 0, 6, 12, 18 the
    // middle segment gets controls at 8 and 10, so even spacing gives even speed.
    cairo_curve_to(cr, b.x + (c.x - a.x) / 6, b.y + (c.y - a.y) / 6, c.x - (d.x - b.x) / 6,
                   c.y - (d.y - b.y) / 6, c.x, c.y);
  }
}

// [back] ------------------------------------------------------------------------------------------

double end_y(const Hair& h) {
  // The height where the hair ends. Subtracting goes down, so Nape ends slightly above the chin
  // and Chin slightly below it.
  const Figure& f = h.f;
  const bool half = h.look.half();
  switch (h.spec.length) {
    case Length::Ear:
      return f.ear_y - h.r * 0.15;
    case Length::Nape:
      return f.chin_y + h.r * 0.12;
    case Length::Chin:
      return f.chin_y - h.r * 0.05;
    case Length::Shoulder:
      return f.shoulder_y - h.r * 0.05;
    case Length::Chest:
      return half ? f.shoulder_y - h.r * 0.9 : f.bust_y;
    case Length::Long:
      break;
  }
  // In the half view long hair runs to a fixed -40 instead of to the waist, and paint_hair clips
  // it to the window. In the full view, a waist at 500 and hips at 400 give 470.
  return half ? -40.0 : f.waist_y - (f.waist_y - f.hip_y) * 0.3;
}

// The outline of the back: round the head, down both sides to the ends.
std::vector<Point> back_side(const Hair& h, double d) {
  const Figure& f = h.f;
  const double wt = h.w * h.spec.width, ye = end_y(h);
  const bool long_hair = h.spec.length == Length::Long || h.spec.length == Length::Chest;
  // Long hair spreads to at least 0.9 of the shoulders so that it shows beside them; shorter hair
  // draws in to 96% of its width at the temples.
  const double we = long_hair ? std::max(wt, f.shoulder_dx * 0.9) : wt * 0.96;
  // Both sides start from this same point on the middle line, which lets back_path join them into
  // one loop.
  std::vector<Point> pts = {{f.cx, f.crown_y + h.volume},
                            {f.cx + d * wt * 0.72, f.crown_y - h.r * 0.12},
                            {f.cx + d * wt, f.head_cy + h.r * 0.2}};
  const int n = 6;
  for (int i = 1; i <= n; ++i) {
    const double t = static_cast<double>(i) / n;
    // The wave is dropped at the last point so that the ends sit at their planned width. It is
    // multiplied by d below, so both sides wave as mirror images.
    const double wave = h.spec.waves * h.w * std::sin(t * 5.5) * (i < n ? 1 : 0);
    // The square root puts most of the change in width near the head: a quarter of the way down,
    // half of it is done.
    pts.push_back({f.cx + d * (wt + (we - wt) * std::sqrt(t) + wave),
                   f.head_cy + h.r * 0.2 + (ye - f.head_cy - h.r * 0.2) * t});
  }
  return pts;
}

// Goes down the right side, through a middle point at the bottom and up the left side. It starts
// its own sub-path, so it can share a path with other shapes.
void back_path(cairo_t* cr, const Hair& h) {
  std::vector<Point> right = back_side(h, 1), left = back_side(h, -1);
  std::vector<Point> loop = right;
  const double ye = end_y(h);
  // Moves the middle of the lower edge. With a half face of 100, Chin hair rises 5 there and the
  // other lengths hang 8 lower.
  loop.push_back({h.f.cx, ye - h.r * (h.spec.length == Length::Chin ? -0.05 : 0.08)});
  for (auto it = left.rbegin(); it != left.rend(); ++it) loop.push_back(*it);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, loop[0].x, loop[0].y);
  through(cr, loop);
  cairo_close_path(cr);
}

// Curls: the back's outline turned into a ring of overlapping round curls.
std::vector<ShapeFn> curl_shapes(const Hair& h) {
  // Captured by value, because the list is returned and used after this call. The copy still
  // refers to the caller's Look.
  std::vector<ShapeFn> out = {[h](cairo_t* cr) { back_path(cr, h); }};
  for (double d : {-1.0, 1.0}) {
    const std::vector<Point> side = back_side(h, d);
    // Eight segments with two curls each, at the start and halfway along, give 16 curls on a side.
    for (std::size_t i = 0; i + 1 < side.size(); ++i)
      for (int k = 0; k < 2; ++k) {
        const Point a = side[i], b = side[i + 1];
        const Point p{a.x + (b.x - a.x) * k * 0.5, a.y + (b.y - a.y) * k * 0.5};
        // Mixes two sizes so that the edge looks less regular: a half face of 50 gives radii of 10
        // and 12.
        const double rr = h.w * (0.2 + 0.04 * ((i + static_cast<std::size_t>(k)) % 2));
        out.push_back([p, rr](cairo_t* cr) {
          cairo_new_sub_path(cr);
          cairo_arc(cr, p.x, p.y, rr, 0, 2 * M_PI);
        });
      }
  }
  return out;
}

void fill_merged(cairo_t* cr, const Hair& h, const std::vector<ShapeFn>& shapes, double y_top,
                 double y_bottom) {
  // Outlines go first and the fill covers their inner parts, so only the line round the whole mass
  // remains. In the other order each curl would show as a full circle.
  for (const ShapeFn& sh : shapes) {
    cairo_new_path(cr);
    sh(cr);
    hair_outline(cr, h);
  }
  cairo_new_path(cr);
  // One path and one fill give the shapes a single gradient from top to bottom. Each shape must
  // begin its own sub-path, or lines would join them.
  for (const ShapeFn& sh : shapes) sh(cr);
  shade(cr, h, y_top, y_bottom);
  cairo_new_path(cr);
}

void ponytail(cairo_t* cr, const Hair& h) {
  const Figure& f = h.f;
  const double cx = f.cx, w = h.w, r = h.r;
  const Point tie{cx + w * 0.3, f.crown_y - r * 0.05};
  // The full view lets the tail hang lower: 0.9 of the half face below the chin, against 0.55 in
  // the close-up.
  const double tip_y = h.look.half() ? f.chin_y - r * 0.55 : f.chin_y - r * 0.9;
  cairo_new_path(cr);
  cairo_move_to(cr, tie.x - w * 0.2, tie.y);
  cairo_curve_to(cr, cx + w * 0.2, f.crown_y + r * 0.3, cx + w * 1.3, f.crown_y + r * 0.45,
                 cx + w * 1.65, f.head_cy + r * 0.45);
  cairo_curve_to(cr, cx + w * 1.95, f.head_cy - r * 0.2, cx + w * 1.8, f.chin_y - r * 0.1,
                 cx + w * 1.45, tip_y);
  cairo_curve_to(cr, cx + w * 1.5, f.head_cy - r * 0.3, cx + w * 1.25, f.crown_y - r * 0.05,
                 tie.x + w * 0.25, tie.y - r * 0.05);
  cairo_close_path(cr);
  shade(cr, h, f.crown_y + r * 0.4, tip_y);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  // The clip keeps the strands inside the tail. Clearing the path matters because strands()
  // strokes whatever is in it, which would include the tail's own edge.
  cairo_new_path(cr);
  strands(cr, h, {cx + w * 1.1, f.crown_y + r * 0.3}, w * 0.8, tip_y, 5);
  cairo_restore(cr);
  hair_outline(cr, h);
}

void pigtails(cairo_t* cr, const Hair& h) {
  const Figure& f = h.f;
  const double w = h.w, r = h.r;
  const double tip_y = h.look.half() ? f.chin_y - r * 0.35 : f.chin_y - r * 0.75;
  for (double d : {-1.0, 1.0}) {
    // paint_front sets its gem at this same point, so moving one means moving the other.
    const Point tie{f.cx + d * w * 0.98, f.head_cy + r * 0.45};
    cairo_new_path(cr);
    cairo_move_to(cr, tie.x, tie.y + r * 0.1);
    cairo_curve_to(cr, tie.x + d * w * 0.6, tie.y + r * 0.2, tie.x + d * w * 0.85, tie.y - r * 0.3,
                   tie.x + d * w * 0.72, tip_y + r * 0.25);
    cairo_curve_to(cr, tie.x + d * w * 0.68, tip_y + r * 0.05, tie.x + d * w * 0.55, tip_y,
                   tie.x + d * w * 0.42, tip_y);
    cairo_curve_to(cr, tie.x + d * w * 0.45, tip_y + r * 0.4, tie.x + d * w * 0.15, tie.y - r * 0.5,
                   tie.x, tie.y - r * 0.1);
    cairo_close_path(cr);
    shade(cr, h, tie.y, tip_y);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    strands(cr, h, {tie.x + d * w * 0.3, tie.y}, w * 0.5, tip_y, 4);
    cairo_restore(cr);
    hair_outline(cr, h);
  }
}

void paint_back(cairo_t* cr, const Hair& h) {
  // Runs while paint_hair has the body clipped out, so shapes here may cross the head and neck
  // without covering them.
  const Figure& f = h.f;
  const double ye = end_y(h);
  if (h.spec.curly) {
    fill_merged(cr, h, curl_shapes(h), f.crown_y, ye);
  } else {
    cairo_new_path(cr);
    back_path(cr, h);
    shade(cr, h, f.crown_y, ye);
    cairo_save(cr);
    cairo_clip_preserve(cr);
    cairo_new_path(cr);
    strands(cr, h, {f.cx, f.crown_y}, h.w * h.spec.width * 2.2, ye, 9);
    cairo_restore(cr);
    hair_outline(cr, h);
  }
  // These come after the main back so that they lie over it.
  if (h.spec.extra == Extra::Ponytail) ponytail(cr, h);
  if (h.spec.extra == Extra::Pigtails) pigtails(cr, h);
}

// [cap] -------------------------------------------------------------------------------------------

// The hairline from the left temple across the forehead to the right temple.
void hairline(cairo_t* cr, const Hair& h) {
  const Figure& f = h.f;
  // `span` is the height from brows to crown, and most heights below are fractions of it: by +
  // span * 0.5 is halfway up the forehead.
  const double cx = f.cx, w = h.w, fy = h.fringe_y, by = f.brow_y, span = f.crown_y - by;
  const double ty = h.temple_y;
  // Continues the path of cap_path, which has already brought it to this point. Whatever the
  // fringe, the curves must end at the mirrored point on the right, where cap_path goes on.
  cairo_line_to(cr, cx - w * 0.97, ty);
  switch (h.spec.fringe) {
    case Fringe::Blunt:
      cairo_curve_to(cr, cx - w * 0.97, fy + span * 0.1, cx - w * 0.92, fy, cx - w * 0.8, fy);
      cairo_curve_to(cr, cx - w * 0.3, fy - span * 0.03, cx + w * 0.3, fy - span * 0.03,
                     cx + w * 0.8, fy);
      cairo_curve_to(cr, cx + w * 0.92, fy, cx + w * 0.97, fy + span * 0.1, cx + w * 0.97, ty);
      break;
    case Fringe::Curly: {
      cairo_curve_to(cr, cx - w * 0.97, fy + span * 0.2, cx - w * 0.9, fy + span * 0.1,
                     cx - w * 0.82, fy + span * 0.1);
      const int n = 6;
      // Six scallops, each about 0.27 w wide. The controls lie slightly under fy, but a curve only
      // goes part of the way to its controls and turns back just above the line.
      for (int i = 0; i < n; ++i) {
        const double x0 = cx - w * 0.82 + w * 1.64 * i / n,
                     x1 = cx - w * 0.82 + w * 1.64 * (i + 1) / n;
        cairo_curve_to(cr, x0, fy - span * 0.02, x1, fy - span * 0.02, x1, fy + span * 0.12);
      }
      cairo_curve_to(cr, cx + w * 0.9, fy + span * 0.1, cx + w * 0.97, fy + span * 0.2,
                     cx + w * 0.97, ty);
      break;
    }
    case Fringe::Side:
      cairo_curve_to(cr, cx - w * 0.97, fy + span * 0.15, cx - w * 0.9, fy, cx - w * 0.62, fy);
      // The low sweep climbs from the left to a parting at 0.38 w right of the middle, then falls
      // to the right temple.
      cairo_curve_to(cr, cx - w * 0.2, fy + span * 0.05, cx + w * 0.1, by + span * 0.62,
                     cx + w * 0.38, by + span * 0.74);
      cairo_curve_to(cr, cx + w * 0.6, by + span * 0.5, cx + w * 0.97, by + span * 0.35,
                     cx + w * 0.97, ty);
      break;
    case Fringe::Centre:
      // Two mirrored curtains that meet at a parting in the middle, three quarters of the way up
      // to the crown.
      cairo_curve_to(cr, cx - w * 0.97, by + span * 0.25, cx - w * 0.75, by + span * 0.35,
                     cx - w * 0.45, by + span * 0.5);
      cairo_curve_to(cr, cx - w * 0.2, by + span * 0.6, cx - w * 0.05, by + span * 0.7, cx,
                     by + span * 0.75);
      cairo_curve_to(cr, cx + w * 0.05, by + span * 0.7, cx + w * 0.2, by + span * 0.6,
                     cx + w * 0.45, by + span * 0.5);
      cairo_curve_to(cr, cx + w * 0.75, by + span * 0.35, cx + w * 0.97, by + span * 0.25,
                     cx + w * 0.97, ty);
      break;
    case Fringe::Back:
      // Swept back: a soft wave down to the temples and a little peak in the middle.
      cairo_curve_to(cr, cx - w * 0.9, by + span * 0.1, cx - w * 0.8, by + span * 0.28,
                     cx - w * 0.55, by + span * 0.4);
      // The hairline is lower at the middle than on either side of it, which makes the peak.
      cairo_curve_to(cr, cx - w * 0.3, by + span * 0.5, cx - w * 0.12, by + span * 0.46, cx,
                     by + span * 0.36);
      cairo_curve_to(cr, cx + w * 0.12, by + span * 0.46, cx + w * 0.3, by + span * 0.5,
                     cx + w * 0.55, by + span * 0.4);
      cairo_curve_to(cr, cx + w * 0.8, by + span * 0.28, cx + w * 0.9, by + span * 0.1,
                     cx + w * 0.97, ty);
      break;
  }
}

// Over the top of the head from the right temple to the left, the hairline back, and a soft turn
// into each temple so the hair wraps round the head instead of ending in a ledge.
void cap_path(cairo_t* cr, const Hair& h) {
  const Figure& f = h.f;
  // The cap is the face oval grown by the volume, so it stands off the head equally at the sides
  // and the top.
  const double rx = h.w + h.volume, ry = h.r + h.volume;
  // The angle at which the oval is as high as the temple, plus 0.3 so that the arc begins above
  // it. With the temple 20 above the centre and ry = 100 this is 0.50, about 48 up. The clamp
  // keeps asin from returning NaN.
  const double a = std::asin(std::clamp((h.temple_y - f.head_cy) / ry, -1.0, 1.0)) + 0.3;
  const Point right{f.cx + rx * std::cos(a), f.head_cy + ry * std::sin(a)};
  const Point left{f.cx - rx * std::cos(a), right.y};
  const double drop = right.y - h.temple_y;
  // Without this the arc would be joined by a line to whatever shape came before it, as happens
  // when paint_cap merges the cap with curls.
  cairo_new_sub_path(cr);
  // Cairo's path is not part of the saved state. The restore undoes the scaling but keeps the arc,
  // so the curves after it are in design units again.
  cairo_save(cr);
  cairo_translate(cr, f.cx, f.head_cy);
  cairo_scale(cr, rx, ry);
  cairo_arc(cr, 0, 0, 1, a, M_PI - a);
  cairo_restore(cr);
  // `drop` is how far the arc's end lies above the temple. The curve bulges out slightly and then
  // turns in to the temple over that height.
  cairo_curve_to(cr, left.x - h.volume * 0.3, left.y - drop * 0.5, f.cx - h.w * 0.99,
                 h.temple_y + drop * 0.2, f.cx - h.w * 0.97, h.temple_y);
  hairline(cr, h);
  cairo_curve_to(cr, f.cx + h.w * 0.99, h.temple_y + drop * 0.2, right.x + h.volume * 0.3,
                 right.y - drop * 0.5, right.x, right.y);
  cairo_close_path(cr);
}

void paint_cap(cairo_t* cr, const Hair& h) {
  const Figure& f = h.f;
  if (h.spec.curly) {
    // A crown of curls round the top of the head first.
    // The ring stays above the fringe line, clear of the brows and eyes.
    std::vector<ShapeFn> curls;
    const double rr = h.w * 0.24, ring_rx = h.w + h.volume * 0.4, ring_ry = h.r + h.volume * 0.4;
    const double lowest = std::asin(std::clamp((h.fringe_y + rr - f.head_cy) / ring_ry, -1.0, 1.0));
    // Nine curls at equal angles, from the lowest on the right over the top to the lowest on the
    // left.
    for (int i = 0; i <= 8; ++i) {
      const double a = lowest + (M_PI - 2 * lowest) * i / 8;
      const Point p{f.cx + std::cos(a) * ring_rx, f.head_cy + std::sin(a) * ring_ry};
      curls.push_back([p, rr](cairo_t* cr) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, p.x, p.y, rr, 0, 2 * M_PI);
      });
    }
    // A reference is enough here, unlike in curl_shapes, because the list is used up before this
    // call returns. The cap fills the space inside the ring.
    curls.push_back([&h](cairo_t* cr) { cap_path(cr, h); });
    fill_merged(cr, h, curls, f.crown_y + h.volume, h.fringe_y);
    // Curly hair gets neither strands nor shine.
    return;
  }
  cairo_new_path(cr);
  cap_path(cr, h);
  shade(cr, h, f.crown_y + h.volume, h.fringe_y);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  // The strands start a little right of the middle and spread to both sides, still inside the
  // cap's clip.
  strands(cr, h, {f.cx + h.w * 0.2, f.crown_y + h.volume}, h.w * 2, h.fringe_y, 11);
  shine(cr, h, f.crown_y - h.r * 0.3, h.w * 0.7);
  cairo_restore(cr);
  hair_outline(cr, h);
}

// [front] -----------------------------------------------------------------------------------------

// A lock falling from beside the neck over the shoulder, side d: it widens over the shoulder,
// waves a little and tapers to a soft point.
void lock(cairo_t* cr, const Hair& h, double d) {
  const Figure& f = h.f;
  // It starts under the earrings' drop and below the jaw, so it never lies over her face.
  const double top = std::min(f.lobe_y - f.ear_ry * 3.3, f.chin_y + h.r * 0.04);
  const double sd = f.shoulder_dx;
  const double tip_y =
      h.look.half() ? f.shoulder_y - h.r * 1.05 : f.bust_y - (f.bust_y - f.waist_y) * 0.35;
  const double in0 = f.neck_rx + h.w * 0.05, out0 = h.w * h.spec.width * 0.96;
  // Even a style with no waves gets a slight one of 0.025, so that its locks do not look stiff.
  const double wave = std::max(h.spec.waves, 0.025) * h.w;
  std::vector<Point> inner, outer;
  const int n = 6;
  // Stops at t = 5/6, where the lock is still about 0.62 of its untapered width; the tip added
  // afterwards closes it to a point.
  for (int i = 0; i < n; ++i) {
    // The power below 1 moves the lock outwards early: a quarter of the way down it has gone 47%
    // of the way to its final place over the shoulder.
    const double t = static_cast<double>(i) / n, e = std::pow(t, 0.55);
    const double y = top + (tip_y - top) * t;
    const double taper = 1 - 0.55 * t * t;
    const double mid = in0 + (sd * 0.42 - in0) * e, wide = out0 + (sd * 0.86 - out0) * e;
    const double half_w = (wide - mid) / 2 * taper, centre = (wide + mid) / 2;
    inner.push_back({f.cx + d * (centre - half_w + wave * std::sin(t * 6.5)), y});
    // The outer edge waves slightly out of step with the inner one, so the lock swells and narrows
    // instead of only swaying.
    outer.push_back({f.cx + d * (centre + half_w + wave * std::sin(t * 6.5 + 0.8)), y});
  }
  // 0.64 is midway between the 0.42 and 0.86 that the two edges head for, so the point lies on the
  // lock's centre line.
  const Point tip{f.cx + d * sd * 0.64, tip_y};
  std::vector<Point> loop = inner;
  loop.push_back(tip);
  // Inner edge down, tip, outer edge back up: reversing the outer points keeps the loop from
  // crossing itself.
  loop.insert(loop.end(), outer.rbegin(), outer.rend());
  cairo_new_path(cr);
  cairo_move_to(cr, loop[0].x, loop[0].y);
  through(cr, loop);
  cairo_close_path(cr);
  shade(cr, h, top, tip_y);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  strands(cr, h, {f.cx + d * (in0 + out0) * 0.5, top}, out0 - in0, tip_y, 4);
  cairo_restore(cr);
  // Outline the sides only: the top joins the hair behind.
  cairo_new_path(cr);
  // The same points once more but without closing the path, which leaves the top edge without a
  // line.
  cairo_move_to(cr, loop[0].x, loop[0].y);
  through(cr, loop);
  hair_outline(cr, h);
}

void bun(cairo_t* cr, const Hair& h, Point c, double radius) {
  cairo_new_path(cr);
  cairo_arc(cr, c.x, c.y, radius, 0, 2 * M_PI);
  shade(cr, h, c.y + radius, c.y - radius);
  cairo_save(cr);
  cairo_clip_preserve(cr);
  cairo_new_path(cr);
  set_colour(cr, darker(h.c, 0.35), 0.4);
  cairo_set_line_width(cr, std::max(0.6, 2.2 * h.f.s));
  // Three arcs of 0.3, 0.6 and 0.9 of the radius suggest wound hair. Each is followed by a new
  // sub-path, or a line would run from its end to the start of the next.
  for (int i = 1; i <= 3; ++i) {
    cairo_arc(cr, c.x - radius * 0.2, c.y - radius * 0.1, radius * 0.3 * i, 0.3, M_PI * 1.4);
    cairo_new_sub_path(cr);
  }
  cairo_stroke(cr);
  cairo_restore(cr);
  hair_outline(cr, h);
  // The band that holds it, in her room's accent colour.
  cairo_new_path(cr);
  // The band lies near the bottom of the bun, where it meets the head, and is painted last to
  // cover that join.
  ellipse(cr, c.x, c.y - radius * 0.85, radius * 0.55, radius * 0.18);
  set_colour(cr, theme(h.look.level).accent);
  cairo_fill_preserve(cr);
  outline(cr, theme(h.look.level).accent, 1.6, h.f.s);
}

void braid(cairo_t* cr, const Hair& h) {
  const Figure& f = h.f;
  const Point a{f.cx - h.w * 0.8, f.chin_y + h.r * 0.05};
  // This point only bends the curve. Halfway along, the braid is at a quarter of `a`, half of `b`
  // and a quarter of `c`, so it passes near the shoulder point and not through it.
  const Point b{f.cx - f.shoulder_dx * 0.62, f.shoulder_y + h.r * 0.02};
  const double tip_y = h.look.half() ? f.shoulder_y - h.r * 1.15 : f.waist_y;
  const Point c{f.cx - f.shoulder_dx * 0.5, tip_y};
  const int n = 9;
  const double seg = h.w * 0.34;
  for (int i = 0; i < n; ++i) {
    const double t = (i + 0.5) / n, u = 1 - t;
    // A quadratic through the three points.
    const Point p{u * u * a.x + 2 * u * t * b.x + t * t * c.x,
                  u * u * a.y + 2 * u * t * b.y + t * t * c.y};
    // The segments shrink towards the end: a half face of 50 gives about 16.7 for the first and
    // 11.4 for the last.
    const double rr = seg * (1.0 - 0.35 * t);
    cairo_save(cr);
    cairo_translate(cr, p.x, p.y);
    // Tilting the ovals left and right in turn makes them read as a plait. Each lies over the one
    // above it.
    cairo_rotate(cr, i % 2 ? 0.5 : -0.5);
    cairo_new_path(cr);
    ellipse(cr, 0, 0, rr * 0.8, rr * 0.62);
    // The turn has to end before shading, because the gradient's heights are in unrotated design
    // units. The oval stays in the path.
    cairo_restore(cr);
    shade(cr, h, p.y + rr, p.y - rr);
    hair_outline(cr, h);
  }
  // A ribbon and a little tassel at the end.
  const Point end{c.x, c.y - seg * 0.3};
  cairo_new_path(cr);
  // The tassel comes before the ribbon, which then covers its upper end.
  cairo_move_to(cr, end.x - seg * 0.25, end.y);
  cairo_curve_to(cr, end.x - seg * 0.3, end.y - seg * 0.8, end.x + seg * 0.3, end.y - seg * 0.8,
                 end.x + seg * 0.25, end.y);
  cairo_close_path(cr);
  shade(cr, h, end.y, end.y - seg);
  hair_outline(cr, h);
  cairo_new_path(cr);
  ellipse(cr, end.x, end.y, seg * 0.32, seg * 0.14);
  set_colour(cr, theme(h.look.level).accent);
  cairo_fill(cr);
}

// Shared by the Bow extra and the Bow tiara. It takes its colour from the room and, of the
// measures in Hair, reads only the half-width and the volume; paint_tiara relies on that.
void bow(cairo_t* cr, const Hair& h) {
  const Figure& f = h.f;
  const Rgb c = theme(h.look.level).main;
  const double x = f.cx + h.w * 0.15, y = f.crown_y + h.volume * 0.3, k = h.w * 0.32;
  // Each loop starts and ends at the middle of the bow, and the knot painted afterwards hides
  // where they meet.
  for (double d : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_curve_to(cr, x + d * k * 0.8, y + k * 0.9, x + d * k * 1.6, y + k * 0.5, x + d * k * 1.5,
                   y - k * 0.1);
    cairo_curve_to(cr, x + d * k * 1.4, y - k * 0.6, x + d * k * 0.6, y - k * 0.4, x, y);
    cairo_close_path(cr);
    fill_vertical(cr, lighter(c, 0.3), darker(c, 0.1), y + k, y - k);
    outline(cr, c, 2, f.s);
  }
  cairo_new_path(cr);
  ellipse(cr, x, y, k * 0.3, k * 0.28);
  fill_vertical(cr, lighter(c, 0.2), c, y + k * 0.3, y - k * 0.3);
  outline(cr, c, 2, f.s);
}

void paint_front(cairo_t* cr, const Hair& h) {
  const Figure& f = h.f;
  // Locks come first so that the braid, buns, bow or gems lie over them.
  if (h.spec.locks)
    for (double d : {-1.0, 1.0}) lock(cr, h, d);
  switch (h.spec.extra) {
    case Extra::Bun:
      bun(cr, h, {f.cx, f.crown_y + h.r * 0.14}, h.w * 0.42);
      break;
    case Extra::SpaceBuns:
      for (double d : {-1.0, 1.0})
        bun(cr, h, {f.cx + d * h.w * 0.62, f.crown_y - h.r * 0.04}, h.w * 0.34);
      break;
    case Extra::Braid:
      braid(cr, h);
      break;
    case Extra::Bow:
      bow(cr, h);
      break;
    // The tails themselves were painted with the back; the gems go on here so that the cap cannot
    // cover them.
    case Extra::Pigtails:
      for (double d : {-1.0, 1.0})
        gem(cr, f.cx + d * h.w * 0.98, f.head_cy + h.r * 0.45, h.w * 0.11,
            theme(h.look.level).accent, f.s);
      break;
    case Extra::Ponytail:
      gem(cr, f.cx + h.w * 0.3, f.crown_y - h.r * 0.02, h.w * 0.1, theme(h.look.level).accent, f.s);
      break;
    case Extra::None:
      break;
  }
}

// [tiara] -----------------------------------------------------------------------------------------

void crown(cairo_t* cr, double x, double y, double k, const Theme& th, double s) {
  const Rgb gold = hex(0xE8C04E);
  cairo_new_path(cr);
  cairo_move_to(cr, x - k, y);
  // Five points across the full width, the second and fourth taller. With k = 40 the points are at
  // 30 and 42 and the dips between them at 14.
  for (int i = 0; i <= 4; ++i) {
    cairo_line_to(cr, x - k + i * k * 0.5, y + k * (i % 2 == 0 ? 0.75 : 1.05));
    // There are four dips for five points, so none follows the last.
    if (i < 4) cairo_line_to(cr, x - k + (i + 0.5) * k * 0.5, y + k * 0.35);
  }
  cairo_line_to(cr, x + k, y);
  cairo_close_path(cr);
  fill_vertical(cr, lighter(gold, 0.35), darker(gold, 0.15), y + k, y);
  outline(cr, gold, 2, s, 0.5);
  // Gems go on the first, third and fifth points, which are the shorter ones.
  for (int i = 0; i <= 4; i += 2)
    gem(cr, x - k + i * k * 0.5, y + k * 0.85, k * 0.12, th.accent, s);
  gem(cr, x, y + k * 0.25, k * 0.16, th.main, s);
}

}  // namespace

void paint_tiara(cairo_t* cr, const Look& look) {
  const Figure& f = look.fig;
  const Theme& th = theme(look.level);
  // The base lies a little below the crown so that the piece sits in the hair. `k` sets the size
  // of most of it and follows the face's width.
  const double x = f.cx, y = f.crown_y - f.face_ry * 0.1, k = f.face_rx * 0.42, s = f.s;
  switch (look.style->tiara) {
    case Tiara::Crown:
      crown(cr, x, y, k, th, s);
      break;
    case Tiara::Leaves:
      for (int i = -3; i <= 3; ++i) {
        const double a = i * 0.28;
        cairo_save(cr);
        cairo_translate(cr, x + std::sin(a) * k * 1.3, y + std::cos(a) * k * 0.35);
        // Turns each leaf away from the middle, so those on the right lean right. The restore
        // below comes before the fill, so all seven share one gradient.
        cairo_rotate(cr, -a);
        cairo_new_path(cr);
        ellipse(cr, 0, 0, k * 0.16, k * 0.32);
        cairo_restore(cr);
        // For odd negative numbers i % 2 is -1, which still counts as true, so the two greens
        // alternate on both sides.
        const Rgb leaf = i % 2 ? hex(0x7DBE4A) : hex(0x5E9E3A);
        fill_vertical(cr, lighter(leaf, 0.3), leaf, y + k * 0.6, y);
        outline(cr, leaf, 1.5, s);
      }
      gem(cr, x, y + k * 0.3, k * 0.2, th.main, s);
      break;
    case Tiara::Heart:
      for (int i = -1; i <= 1; ++i) {
        // The middle heart sits higher than its neighbours and is drawn larger.
        const double hx = x + i * k * 0.62, hy = y + (i == 0 ? k * 0.45 : k * 0.25);
        heart_up(cr, hx, hy, k * (i == 0 ? 0.75 : 0.45));
        fill_vertical(cr, lighter(th.main, 0.35), th.main, hy + k * 0.4, hy - k * 0.4);
        outline(cr, th.main, 1.6, s);
      }
      break;
    case Tiara::Bow: {
      // Only what bow() reads has to be right here. The fringe and temple lines are unused, a
      // volume of 0 puts the bow at the crown, and the HalfUp row just fills its field.
      Hair h{look, f, spec_of(HairStyle::HalfUp), th.main, f.face_rx, f.face_ry, 0, 0, 0};
      bow(cr, h);
      break;
    }
    case Tiara::Band:
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, x, f.head_cy);
      cairo_scale(cr, f.face_rx * 1.08, f.face_ry * 1.04);
      // The arc spans about 32 to 148 degrees, over the top of the head and down towards each
      // side.
      cairo_arc(cr, 0, 0, 1, M_PI * 0.18, M_PI * 0.82);
      // Restored before the strokes, since the unequal scaling would otherwise apply to the pen
      // and give the band an uneven thickness.
      cairo_restore(cr);
      set_colour(cr, darker(th.accent, 0.3));
      cairo_set_line_width(cr, k * 0.3);
      // The wide dark stroke keeps its path for the narrower light one, which leaves a dark edge
      // of 0.05 k on each side.
      cairo_stroke_preserve(cr);
      set_colour(cr, th.accent);
      cairo_set_line_width(cr, k * 0.2);
      cairo_stroke(cr);
      gem(cr, x, f.head_cy + f.face_ry * 1.04, k * 0.2, th.main, s);
      break;
    case Tiara::Flowers:
      for (int i = -2; i <= 2; ++i) {
        // The flowers follow the curve of the head: those next to the middle sit 0.1 k lower and
        // the outermost 0.2 k.
        const double fx = x + i * k * 0.55, fy = y + k * 0.35 - std::abs(i) * k * 0.1;
        const Rgb petal = i % 2 ? lighter(th.main, 0.45) : th.accent;
        for (int p = 0; p < 5; ++p) {
          const double a = p * 2 * M_PI / 5;
          // Keeps the petals apart in the path, so that one fill paints all five without lines
          // between them.
          cairo_new_sub_path(cr);
          cairo_arc(cr, fx + k * 0.14 * std::cos(a), fy + k * 0.14 * std::sin(a), k * 0.13, 0,
                    2 * M_PI);
        }
        set_colour(cr, petal);
        cairo_fill(cr);
        gem(cr, fx, fy, k * 0.08, hex(0xF6D55C), s);
      }
      break;
  }
}

// Paints from back to front: back, cap, front pieces, tiara. The nested saves decide which clip
// applies to which piece.
void paint_hair(cairo_t* cr, const Look& look, HairStyle style, Rgb colour) {
  const Hair h = make_hair(look, style, colour);
  cairo_save(cr);
  if (look.half()) clip_to_window(cr);
  if (look.earrings_under_hair) {
    // Keep both ears and the earrings' drop free of hair: a soft oval round each.
    std::vector<ShapeFn> ears;
    for (int side = 0; side < 2; ++side) {
      const Figure& f = look.fig;
      // The oval's centre lies below the lobe, so it takes in the space where the earrings hang as
      // well as the ear.
      const Point c{f.cx + side_sign(side) * f.ear_dx, f.lobe_y - f.ear_ry * 0.9};
      const double rx = f.ear_rx * 2.5, ry = f.ear_ry * 2.3;
      ears.push_back([c, rx, ry](cairo_t* g) {
        cairo_new_sub_path(g);
        ellipse(g, c.x, c.y, rx, ry);
      });
    }
    // Set in the outer save, so it holds for the cap, the locks and the tiara as well as the back.
    clip_outside(cr, ears);
  }
  cairo_save(cr);
  // Hair is painted over a body that is already there, so it cannot go behind her by order.
  // Cutting her outline out of the clip, with a small margin, gives that effect.
  clip_outside(cr, body_envelope(look, 1.5 * look.s(), true));
  paint_back(cr, h);
  // The body's clip must end here: the cap and front pieces lie on the head and shoulders and
  // would otherwise be cut away.
  cairo_restore(cr);
  paint_cap(cr, h);
  paint_front(cr, h);
  paint_tiara(cr, look);
  cairo_restore(cr);
}

}  // namespace assetgen
