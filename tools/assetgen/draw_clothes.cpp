// SPDX-License-Identifier: MIT
// Garments are cut rather than drawn to size: an upper part is a neckline shape intersected with
// the body's torso (so it follows her outline exactly), sleeves follow her arms, a skirt hangs
// from her waist. Cuts and patterns come from tables; an item picks its row by its number, and the
// princess's offset makes each room's wardrobe its own.
//
// Sections: [tables]; [cloth] fill, pattern and outline; [upper] bodices, tops and sleeves;
// [skirt]; [trims]; [shoes]; [entry] the five painters.
#include "tools/assetgen/draw_clothes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw_body.h"
#include "tools/assetgen/draw_jewellery.h"
#include "tools/assetgen/paint_kit.h"

namespace assetgen {
namespace {

// [tables] ----------------------------------------------------------------------------------------

enum class Neck { Round, V, Sweetheart, Square, Halter, OffShoulder };
// The five enums pulled in by `using enum` share one scope, so their value names must differ from
// one another. That is why the empty trim is `NoTrim` beside the sleeve's `None`. `ShoeType` is
// not pulled in and stays qualified.
enum class Sleeve { None, Cap, Puff, Long, Flutter };
// `Flutter` and `Puff` change the sleeve's shape in both views; `Long` reaches the wrist in the
// full view and runs out of the picture in the close-up.
enum class Cut { ALine, Ballgown, Mermaid, Tiered, Bubble, Straight, Pleated, Tutu };
enum class Pattern { Plain, Dots, Stripes, Stars, Hearts, Flowers, Gingham, Lace };
enum class Trim { NoTrim, Sash, Belt, Bow };
enum class ShoeType { Pumps, Flats, MaryJanes, AnkleBoots, Sandals, Sneakers, TallBoots };

// One row describes a whole dress: `paint_dress` hands `neck` and `sleeve` to the bodice, `cut`
// and `length` to the skirt, and `pattern` to all of them so the cloth matches. `trim` goes round
// the waist afterwards.
struct DressCut {
  Neck neck;
  Sleeve sleeve;
  Cut cut;
  double length;  // 0 at the knees .. 1 just above the ankles (below 0: above the knees)
  Trim trim;
  Pattern pattern;
};

using enum Neck;
using enum Sleeve;
using enum Cut;
using enum Pattern;
using enum Trim;

// Row order matters, because `pick` finds a row by its index: inserting or moving one changes
// which dress an item number gives, and changing the row count changes where the numbers wrap. If
// the array size exceeds the rows given, the rest are zeroed, which reads as a plain round-necked,
// sleeveless A-line to the knees.
constexpr std::array<DressCut, 12> kDresses = {{
    {Round, Puff, Ballgown, 0.7, Sash, Plain},
    {Sweetheart, None, ALine, 0.45, Bow, Dots},
    {V, Cap, Mermaid, 0.9, Belt, Plain},
    {Square, Flutter, Tiered, 0.6, NoTrim, Flowers},
    {Halter, None, Straight, 0.35, Belt, Stripes},
    {OffShoulder, None, Ballgown, 0.85, Sash, Stars},
    {Round, Long, ALine, 0.6, Belt, Gingham},
    {Sweetheart, Puff, Tutu, -0.1, Bow, Hearts},
    {V, Flutter, Bubble, 0.0, Sash, Dots},
    {Square, Cap, Pleated, 0.4, Belt, Stripes},
    {Round, None, Tiered, 0.8, Bow, Lace},
    {Halter, Cap, ALine, 0.75, Sash, Stars},
}};

struct TopCut {
  Neck neck;
  Sleeve sleeve;
  // Scales the drop from waist towards crotch in `paint_top`, where 1 means 78% of that distance.
  // A row with 0.35 therefore ends about 27% of the way down, and one with 1.15 about 90%. It is
  // not read when the top is painted full length.
  double hem;  // 0 at the waist (cropped) .. 1 over the hips
  Pattern pattern;
  Trim trim;
};

constexpr std::array<TopCut, 10> kTops = {{
    {Round, Cap, 1.0, Stripes, NoTrim},
    {V, Long, 1.0, Plain, Belt},
    {Square, Puff, 0.6, Dots, Bow},
    {Sweetheart, None, 0.35, Flowers, NoTrim},
    {Halter, None, 0.8, Plain, NoTrim},
    {Round, Flutter, 1.0, Hearts, NoTrim},
    {OffShoulder, None, 0.85, Stripes, NoTrim},
    {V, Cap, 1.15, Gingham, Belt},
    {Round, Long, 0.7, Stars, NoTrim},
    {Square, Cap, 1.0, Lace, Sash},
}};

struct SkirtCut {
  Cut cut;
  // Same scale as `DressCut::length`, converted by `hem_of`. The largest value here must stay
  // below the 0.85 that `paint_top` uses for its full-length gown, or the skirt would show beneath
  // it.
  double length;
  Pattern pattern;
};

constexpr std::array<SkirtCut, 8> kSkirts = {{
    {ALine, 0.1, Plain},
    {Pleated, -0.15, Gingham},
    {Tutu, -0.3, Dots},
    {Tiered, 0.35, Flowers},
    {Bubble, -0.25, Stars},
    {Mermaid, 0.75, Plain},
    {Straight, 0.0, Stripes},
    {Ballgown, 0.5, Hearts},
}};

// Knit patterns of the cardigans.
constexpr std::array<Pattern, 6> kKnits = {Plain, Stripes, Hearts, Dots, Stars, Flowers};

// Seven rows, so that with no offset variant 7 gives the tall boots and variant 8 starts again at
// the pumps.
constexpr std::array<ShoeType, 7> kShoes = {
    ShoeType::Pumps,   ShoeType::Flats,    ShoeType::MaryJanes, ShoeType::AnkleBoots,
    ShoeType::Sandals, ShoeType::Sneakers, ShoeType::TallBoots,
};

template <typename T, std::size_t N>
const T& pick(const std::array<T, N>& table, const Look& look, int variant) {
  // Variants count from 1. With 12 dresses, variant 3 and an offset of 11 give 13 % 12 = 1, the
  // second row. The sum should not be negative: the cast would wrap it to a huge number, which
  // still lands inside the table but not on the row counted backwards.
  return table[static_cast<std::size_t>(variant - 1 + look.style->cut_offset) % N];
}

// [cloth] -----------------------------------------------------------------------------------------

double luma(Rgb c) {
  // The weights add up to 1, so white gives 1.0 and black 0, and the result can be compared with a
  // fixed threshold.
  return 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
}

// The colour of a pattern's motifs: lighter on dark cloth, a shade of the room's colour on light.
Rgb motif_colour(const Look& look, Rgb c) {
  // Lightening very pale cloth would leave the motifs invisible, so above 0.78 they take the
  // room's colour instead. Full yellow (1, 1, 0) has a luma of 0.89 and gets the room's colour; a
  // mid grey at 0.5 gets a lighter grey.
  return luma(c) > 0.78 ? lighter(theme(look.level).main, 0.2) : lighter(c, 0.55);
}

// Covers the whole of `area` with motifs and does not cut them to the garment, so the caller must
// have clipped to the cloth first. `area` needs its corners in ascending order, or the loops draw
// nothing or too little.
void motifs(cairo_t* cr, const Look& look, Rgb c, Pattern p, Box area) {
  // The spacing is fixed per view instead of following the garment, so pieces of one outfit carry
  // motifs of equal size.
  const double step = look.half() ? 30 : 10.5, s = look.s();
  set_colour(cr, motif_colour(look, c), 0.85);
  // Lays motifs out like bricks, with odd rows shifted by half a step. The loops run a step past
  // the far edges so that motifs centred just outside still show their inner part. `draw` only
  // adds to the path; the fill or stroke comes once, after the whole grid.
  const auto grid = [&](auto&& draw) {
    int row = 0;
    for (double y = area.y0; y < area.y1 + step; y += step, ++row)
      for (double x = area.x0 + (row % 2) * step / 2; x < area.x1 + step; x += step) draw(x, y);
  };
  switch (p) {
    case Plain:
      break;
    case Dots:
      grid([&](double x, double y) {
        // Without a new subpath, cairo would join the end of the previous dot to the start of this
        // arc with a straight line.
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, step * 0.17, 0, 2 * M_PI);
      });
      cairo_fill(cr);
      break;
    case Stripes:
      // The pitch is 0.9 of a step and a stripe is 0.3 of it, so a third of the cloth is striped:
      // in the full view 3.15 units of every 9.45.
      for (double y = area.y0; y < area.y1; y += step * 0.9)
        cairo_rectangle(cr, area.x0, y, area.width(), step * 0.3);
      cairo_fill(cr);
      break;
    case Stars:
      grid([&](double x, double y) { star_up(cr, x, y, step * 0.28, step * 0.12, 5); });
      cairo_fill(cr);
      break;
    case Hearts:
      grid([&](double x, double y) { heart_up(cr, x, y, step * 0.42); });
      cairo_fill(cr);
      break;
    case Flowers:
      grid([&](double x, double y) {
        // Five overlapping petals round a centre. They are filled before the centres go on in a
        // second pass, since the centres need another colour and must lie on top.
        for (int k = 0; k < 5; ++k) {
          const double a = k * 2 * M_PI / 5;
          cairo_new_sub_path(cr);
          cairo_arc(cr, x + std::cos(a) * step * 0.14, y + std::sin(a) * step * 0.14, step * 0.1, 0,
                    2 * M_PI);
        }
      });
      cairo_fill(cr);
      set_colour(cr, hex(0xF6D55C));
      grid([&](double x, double y) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, step * 0.07, 0, 2 * M_PI);
      });
      cairo_fill(cr);
      break;
    case Gingham:
      set_colour(cr, motif_colour(look, c), 0.45);
      // The two directions are filled separately on purpose. Where translucent bands cross, the
      // colour is laid twice, 1 - 0.55 * 0.55, or about 70% cover against 45% elsewhere, which
      // gives the darker squares of gingham. A single fill of both would lose them.
      for (double y = area.y0; y < area.y1; y += step)
        cairo_rectangle(cr, area.x0, y, area.width(), step * 0.5);
      cairo_fill(cr);
      for (double x = area.x0; x < area.x1; x += step)
        cairo_rectangle(cr, x, area.y0, step * 0.5, area.height());
      cairo_fill(cr);
      break;
    case Lace:
      set_colour(cr, {1, 1, 1}, 0.55);
      // The floor of 0.6 keeps the rings visible when the figure is drawn small.
      cairo_set_line_width(cr, std::max(0.6, 2 * s));
      grid([&](double x, double y) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, step * 0.22, 0, 2 * M_PI);
      });
      cairo_stroke(cr);
      break;
  }
}

// Fills `shape` with shaded cloth and its pattern, outlined; the current clip cuts it to the body.
// `edge`, when set, is the body outline the clip follows: it gets the cloth's outline too.
void cloth(cairo_t* cr, const Look& look, Rgb c, Pattern p, const ShapeFn& shape,
           const ShapeFn* edge = nullptr) {
  // Works in three steps: fill, then pattern and body-edge line inside the shape, then the shape's
  // own outline inside the body. `shape` and `edge` are called again for each use because clipping
  // consumes the current path, and cairo's save and restore do not cover paths.
  const Figure& f = look.fig;
  cairo_new_path(cr);
  shape(cr);
  double x0, y0, x1, y1;
  // Cairo ignores the clip when it measures the fill, so shading and pattern are laid out over the
  // whole uncut shape. An upper garment's shape is far wider than her torso, and its pattern grid
  // starts from that wide box.
  cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
  fill_rounded(cr, c, std::min(x0, x1), std::max(x0, x1), 0.2, 0.14);
  cairo_save(cr);
  // Uses the path left by the fill above, so the fill must keep it.
  cairo_clip(cr);
  motifs(cr, look, c, p, {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1), std::max(y0, y1)});
  // Inside the cloth, the outline of the body edge it was cut along.
  cairo_new_path(cr);
  if (edge) {
    (*edge)(cr);
    // This stroke is centred on the body edge. `upper_body` has already clipped to that same edge,
    // so only the inner half of the line shows.
    outline(cr, c, 5, f.s);
  }
  cairo_restore(cr);
  cairo_save(cr);
  if (edge) {
    cairo_new_path(cr);
    (*edge)(cr);
    // Limits the neckline and hem strokes to the body, since the shape itself runs far out to both
    // sides of it.
    cairo_clip(cr);
  }
  cairo_new_path(cr);
  shape(cr);
  outline(cr, c, edge ? 5 : 2.5, f.s);
  cairo_restore(cr);
}

// [upper] -----------------------------------------------------------------------------------------

struct UpperGeometry {
  // Height of the underarm, where armholes and close-up sleeves meet the bodice; the halter's top
  // edge is set from it too.
  double armpit_y;
  double arm_line;  // distance from the axis to the inner side of the arms (half view)
  double unit;      // neckline depth unit
};

// The close-up uses fixed distances in design units, while the full view derives them from the
// figure's proportions; there the neckline unit is 55% of the height from bust to shoulder.
// `arm_line` is filled in for both views but read only by the close-up helpers.
UpperGeometry upper_geometry(const Look& look) {
  const Figure& f = look.fig;
  if (look.half()) return {f.shoulder_y - 72, f.shoulder_dx - 2 * f.arm_r, 62};
  return {f.shoulder_y - f.arm_r * 2.2, f.shoulder_dx - f.arm_r * 1.2,
          (f.shoulder_y - f.bust_y) * 0.55};
}

// The part of the body an upper garment covers: everything below its top edge down to `hem_y`;
// the torso clip trims it to her outline.
void upper_path(cairo_t* cr, const Look& look, Neck neck, double hem_y) {
  // The path runs along the top edge from left to right, then down and back along the hem. The
  // sides lie at 2.4 shoulder widths from the axis, well outside the body, so without a torso clip
  // this would paint a broad slab.
  const Figure& f = look.fig;
  const UpperGeometry g = upper_geometry(look);
  const double cx = f.cx, nb = f.neck_base_y, nr = f.neck_rx, wide = f.shoulder_dx * 2.4;
  // Round, V and square cuts rise to this height beside the neck, so the torso clip, not this
  // path, decides where the cloth ends on the shoulders.
  const double high = f.chin_y + 40, u = g.unit;
  cairo_new_sub_path(cr);
  switch (neck) {
    case Round:
    case V:
    case Square: {
      cairo_move_to(cr, cx - wide, high);
      cairo_line_to(cr, cx - nr * 1.35, high);
      cairo_line_to(cr, cx - nr * 1.35, nb + 2);
      // Depth below the neck base is counted in neckline units. With the close-up's unit of 62,
      // the round neck dips 34.1, the square one 37.2 and the V 68.2.
      if (neck == Round)
        cairo_curve_to(cr, cx - nr * 1.3, nb - u * 0.5, cx - nr * 0.6, nb - u * 0.55, cx,
                       nb - u * 0.55);
      else if (neck == V)
        cairo_line_to(cr, cx, nb - u * 1.1);
      else {
        cairo_line_to(cr, cx - nr * 1.4, nb - u * 0.6);
        cairo_line_to(cr, cx, nb - u * 0.6);
      }
      if (neck == Round)
        cairo_curve_to(cr, cx + nr * 0.6, nb - u * 0.55, cx + nr * 1.3, nb - u * 0.5,
                       cx + nr * 1.35, nb + 2);
      else if (neck == Square)
        cairo_line_to(cr, cx + nr * 1.4, nb - u * 0.6);
      // For the V this line draws the whole right-hand slope. The square cut uses it for its right
      // side, and for the round cut it has no length, as the curve already ends here.
      cairo_line_to(cr, cx + nr * 1.35, nb + 2);
      cairo_line_to(cr, cx + nr * 1.35, high);
      cairo_line_to(cr, cx + wide, high);
      break;
    }
    case Sweetheart: {
      // `bt` is the level of the top edge and `bump` the height of the two lobes around it. In the
      // close-up these are 65.1 below the neck base and 18.6, which puts the dip at the axis about
      // 76 below the neck base.
      const double bt = nb - u * 1.05, bump = u * 0.3, sd = f.shoulder_dx;
      cairo_move_to(cr, cx - wide, bt - bump);
      cairo_line_to(cr, cx - sd * 0.6, bt - bump * 0.5);
      cairo_curve_to(cr, cx - sd * 0.5, bt + bump, cx - sd * 0.12, bt + bump * 1.1, cx,
                     bt - bump * 0.6);
      cairo_curve_to(cr, cx + sd * 0.12, bt + bump * 1.1, cx + sd * 0.5, bt + bump, cx + sd * 0.6,
                     bt - bump * 0.5);
      cairo_line_to(cr, cx + wide, bt - bump);
      break;
    }
    case Halter: {
      // The straps end at 15% of the neck's height, the same level from which `halter_band`
      // starts. Change both together, or a gap opens between straps and band.
      const double ny = nb + (f.chin_y - nb) * 0.15, sd = f.shoulder_dx;
      cairo_move_to(cr, cx - wide, g.armpit_y - u * 0.4);
      cairo_line_to(cr, cx - sd * 0.62, g.armpit_y - u * 0.4);
      cairo_curve_to(cr, cx - sd * 0.45, nb - u * 0.3, cx - nr * 1.4, ny - u * 0.2, cx - nr * 1.05,
                     ny);
      cairo_line_to(cr, cx - nr * 0.5, nb - u * 0.5);
      cairo_line_to(cr, cx + nr * 0.5, nb - u * 0.5);
      cairo_line_to(cr, cx + nr * 1.05, ny);
      cairo_curve_to(cr, cx + nr * 1.4, ny - u * 0.2, cx + sd * 0.45, nb - u * 0.3, cx + sd * 0.62,
                     g.armpit_y - u * 0.4);
      cairo_line_to(cr, cx + wide, g.armpit_y - u * 0.4);
      break;
    }
    case OffShoulder: {
      // The edge lies below the shoulder so that the shoulders stay bare, and sags by a quarter
      // unit towards the axis.
      const double y = look.half() ? f.shoulder_y - 38 : f.shoulder_y - f.arm_r * 1.1;
      cairo_move_to(cr, cx - wide, y);
      cairo_curve_to(cr, cx - f.shoulder_dx * 0.5, y, cx - f.shoulder_dx * 0.3, y - u * 0.25, cx,
                     y - u * 0.25);
      cairo_curve_to(cr, cx + f.shoulder_dx * 0.3, y - u * 0.25, cx + f.shoulder_dx * 0.5, y,
                     cx + wide, y);
      break;
    }
  }
  cairo_line_to(cr, cx + wide, hem_y);
  cairo_line_to(cr, cx - wide, hem_y);
  cairo_close_path(cr);
}

// The halter's band round the front of the neck (outside the torso, so drawn on its own).
void halter_band(cairo_t* cr, const Look& look, Rgb c) {
  // Starts slightly below the strap ends, so the band overlaps them and hides the join.
  // `upper_body` must call this after dropping its torso clip, which would otherwise cut the band
  // away.
  const Figure& f = look.fig;
  const double y = f.neck_base_y + (f.chin_y - f.neck_base_y) * 0.15;
  cairo_new_path(cr);
  cairo_rectangle(cr, f.cx - f.neck_rx * 1.05, y - look.s() * 3, f.neck_rx * 2.1,
                  (f.chin_y - f.neck_base_y) * 0.3);
  fill_rounded(cr, c, f.cx - f.neck_rx, f.cx + f.neck_rx);
  outline(cr, c, 2.5, look.s());
}

// Close-up: the armholes of a garment without sleeves, inside the arms.
void half_armholes(cairo_t* cr, const Look& look) {
  // Leaves a narrower clip in force instead of drawing anything, so the caller must have saved the
  // state and restore it later. The outline follows the inner side of each arm up to the armpit,
  // then curves out to the shoulder.
  const Figure& f = look.fig;
  const UpperGeometry g = upper_geometry(look);
  cairo_new_path(cr);
  cairo_move_to(cr, f.cx - g.arm_line, -40);
  cairo_line_to(cr, f.cx - g.arm_line, g.armpit_y);
  cairo_curve_to(cr, f.cx - g.arm_line, f.shoulder_y - 20, f.cx - f.shoulder_dx * 0.74,
                 f.shoulder_y, f.cx - f.shoulder_dx * 0.7, f.chin_y + 60);
  cairo_line_to(cr, f.cx + f.shoulder_dx * 0.7, f.chin_y + 60);
  cairo_curve_to(cr, f.cx + f.shoulder_dx * 0.74, f.shoulder_y, f.cx + g.arm_line,
                 f.shoulder_y - 20, f.cx + g.arm_line, g.armpit_y);
  cairo_line_to(cr, f.cx + g.arm_line, -40);
  cairo_close_path(cr);
  cairo_clip(cr);
}

// Close-up sleeve of side d over the arm, as a closed subpath.
void half_sleeve_path(cairo_t* cr, const Look& look, Sleeve sl, double d) {
  // `d` is -1 or 1 and mirrors every horizontal distance, so one description serves both arms. The
  // path goes from the shoulder down the outer side, across the hem and up the inner side.
  const Figure& f = look.fig;
  const UpperGeometry g = upper_geometry(look);
  const double cx = f.cx, sd = f.shoulder_dx, sy = f.shoulder_y, in = g.arm_line;
  const double out = sd * (sl == Puff ? 1.16 : 1.07);
  // A long sleeve runs on past the bottom of the close-up, to the same -40 that the bodices use
  // there; a puff ends 120 below the shoulder and the short ones 95.
  const double hem = sl == Long ? -40 : sy - (sl == Puff ? 120 : 95);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx + d * sd * 0.66, sy + 20);
  cairo_curve_to(cr, cx + d * sd * 0.95, sy + (sl == Puff ? 34 : 16), cx + d * out, sy - 10,
                 cx + d * out, sy - 60);
  cairo_line_to(cr, cx + d * out * (sl == Long ? 0.98 : 1.0), hem + (sl == Long ? 0 : 10));
  if (sl == Flutter) {
    // Four scallops from the outer to the inner side. Each starts where the last ended, and the
    // fourth finishes exactly at `in`, since (out - in) * 4 / 4 is the full width.
    for (int i = 0; i < 4; ++i) {
      const double x0 = out - (out - in) * i / 4, x1 = out - (out - in) * (i + 1) / 4;
      cairo_curve_to(cr, cx + d * x0, hem - 16, cx + d * x1, hem - 16, cx + d * x1, hem + 4);
    }
  } else {
    cairo_curve_to(cr, cx + d * out * 0.98, hem - 6, cx + d * in, hem - 6, cx + d * (in - 4),
                   hem + 6);
  }
  // The inner side sits 4 units nearer the axis than the arm line, so the sleeve overlaps the
  // bodice and no skin shows at the seam.
  cairo_line_to(cr, cx + d * (in - 4), g.armpit_y);
  cairo_curve_to(cr, cx + d * in, sy - 20, cx + d * sd * 0.6, sy, cx + d * sd * 0.66, sy + 20);
  cairo_close_path(cr);
}

// Full-view sleeve of side `side` over the arm, as simple closed subpaths.
std::vector<ShapeFn> full_sleeve_shapes(const Look& look, Sleeve sl, int side) {
  // The returned functions run after this one has ended, so they capture the figure, points and
  // sizes by value.
  const Figure f = look.fig;
  const Limb arm = f.arms[static_cast<std::size_t>(side)];
  const double g = 2 * f.s;
  // A point on the upper arm, from 0 at its top to 1 at the middle joint.
  const auto at = [arm](double t) {
    return Point{arm.top.x + (arm.middle.x - arm.top.x) * t,
                 arm.top.y + (arm.middle.y - arm.top.y) * t};
  };
  // The start is raised by 0.4 of the arm's radius so that the sleeve also covers the curve of the
  // shoulder.
  const Point top{arm.top.x, arm.top.y + f.arm_r * 0.4}, cap_end = at(0.32), flutter_end = at(0.3);
  const Point puff = at(0.2);
  switch (sl) {
    case None:
      return {};
    case Cap:
      return {[=](cairo_t* cr) { capsule(cr, top, cap_end, f.arm_r + g); }};
    case Flutter:
      return {[=](cairo_t* cr) { capsule(cr, top, flutter_end, f.arm_r * 1.35 + g); }};
    case Puff:
      return {[=](cairo_t* cr) {
        cairo_new_sub_path(cr);
        ellipse(cr, puff.x, puff.y + f.arm_r * 0.2, f.arm_r * 1.7, f.arm_r * 1.6);
      }};
    case Long: {
      // The forearm piece is aimed at a point 8% short of the arm's end, to leave the hand free.
      // Both pieces of a long sleeve meet at the middle joint, where `sleeves` hides the seam.
      const Point cuff{arm.end.x + (arm.middle.x - arm.end.x) * 0.08,
                       arm.end.y + (arm.middle.y - arm.end.y) * 0.08};
      return {[=](cairo_t* cr) { capsule(cr, top, arm.middle, f.arm_r + g); },
              [=](cairo_t* cr) { capsule(cr, arm.middle, cuff, f.forearm_r * 1.15 + g); }};
    }
  }
  return {};
}

// Must come after `upper_body`: in the full view the bodice is kept off the arms, and the sleeves
// are then laid over both arm and bodice edge.
void sleeves(cairo_t* cr, const Look& look, Sleeve sl, Rgb c, Pattern p) {
  if (sl == None) return;
  for (int side = 0; side < 2; ++side) {
    if (look.half()) {
      const double d = side_sign(side);
      cloth(cr, look, c, p, [&](cairo_t* g) { half_sleeve_path(g, look, sl, d); });
      continue;
    }
    const std::vector<ShapeFn> shapes = full_sleeve_shapes(look, sl, side);
    // Outline every piece, then fill them all, so a sleeve reads as one.
    for (const ShapeFn& sh : shapes) {
      // The inner half of these lines is covered by the fills below, including the parts that
      // cross the other piece. With outline and fill done piece by piece, a line would remain
      // across the elbow of a long sleeve.
      cairo_new_path(cr);
      sh(cr);
      outline(cr, c, 5, look.s());
    }
    for (const ShapeFn& sh : shapes) {
      cairo_new_path(cr);
      sh(cr);
      double x0, y0, x1, y1;
      cairo_fill_extents(cr, &x0, &y0, &x1, &y1);
      fill_rounded(cr, c, x0, x1, 0.22, 0.12);
      cairo_save(cr);
      cairo_clip(cr);
      motifs(cr, look, c, p, {x0, y0, x1, y1});
      cairo_restore(cr);
    }
    cairo_new_path(cr);
  }
}

// The arms in front of the garment's body: upper arms where there is no sleeve, forearms, hands.
std::vector<ShapeFn> arms_in_front(const Look& look) {
  // Empty in the close-up; there `half_armholes` keeps sleeveless garments off the arms instead.
  std::vector<ShapeFn> out;
  if (look.half()) return out;
  for (int side = 0; side < 2; ++side)
    for (ShapeFn& s : arm_shapes(look, side)) out.push_back(std::move(s));
  return out;
}

// An upper garment's body: `upper_path` cut to the torso, the arms kept in front.
void upper_body(cairo_t* cr, const Look& look, Neck neck, Sleeve sl, double hem_y, Rgb c,
                Pattern p) {
  // The torso is widened a little so that the cloth sits just outside her skin and covers its
  // edge.
  const double g = 2 * look.s();
  const Look l = look;
  const ShapeFn torso = [l, g](cairo_t* t) { torso_path(t, l, g); };
  cairo_save(cr);
  cairo_new_path(cr);
  torso(cr);
  cairo_clip(cr);
  const std::vector<ShapeFn> arms = arms_in_front(look);
  // Clips add up in cairo: from here on only the torso minus the arms can be painted, until the
  // restore below.
  clip_outside(cr, arms);
  // An off-shoulder cut is left out because its top edge already lies below the shoulder and runs
  // straight across.
  if (look.half() && (sl == None && neck != OffShoulder)) half_armholes(cr, look);
  cloth(
      cr, look, c, p, [&](cairo_t* t) { upper_path(t, look, neck, hem_y); }, &torso);
  cairo_restore(cr);
  if (neck == Halter) halter_band(cr, look, c);
  // An off-shoulder garment gets its short sleeves here, whatever `sl` says. The rows with that
  // neck all have `None` as their sleeve; give one a sleeve of its own and the caller would paint
  // it over these.
  if (neck == OffShoulder && !look.half()) sleeves(cr, look, Cap, c, p);
}

// [skirt] -----------------------------------------------------------------------------------------

double hem_of(const Figure& f, double length) {
  // Length 1 stops 24% of the shin above the ankle. With the knee at 100 and the ankle at 0,
  // length 0.5 gives a hem at 62, and -0.3 gives 122.8, above the knee.
  const double low = f.ankle_y + (f.knee_y - f.ankle_y) * 0.24;
  return f.knee_y - (f.knee_y - low) * length;
}

// Returns half the width, measured from the axis. `skirt_path` and `skirt_details` both ask here,
// so folds and tiers stay in step with the outline.
double hem_width(const Figure& f, Cut cut) {
  switch (cut) {
    case Ballgown:
      return f.hip_rx * 2.7;
    case Mermaid:
      return f.hip_rx * 1.9;
    case Tiered:
      return f.hip_rx * 2.3;
    case Bubble:
      return f.hip_rx * 1.5;
    case Straight:
      return f.hip_rx * 1.25;
    case Pleated:
      return f.hip_rx * 2.0;
    case Tutu:
      return f.hip_rx * 2.4;
    case ALine:
      break;
  }
  return f.hip_rx * 2.05;
}

// The skirt's outline from the waist (top_y, half-width top_rx) to the hem.
void skirt_path(cairo_t* cr, const Look& look, Cut cut, double top_y, double hem_y, double top_rx) {
  const Figure& f = look.fig;
  const double cx = f.cx, hw = hem_width(f, cut), span = top_y - hem_y;
  // Never less than the waist's half-width, so a skirt does not pull inwards just under its top.
  const double hip = std::max(f.hip_rx * 1.1, top_rx);
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx - top_rx, top_y);
  cairo_line_to(cr, cx + top_rx, top_y);
  // The right side, from waist to hem. The second switch below is its mirror image with the
  // control points in reverse order, so a change to one must be made in the other or the skirt
  // turns lopsided.
  switch (cut) {
    case Ballgown:
      cairo_curve_to(cr, cx + hip * 1.5, top_y - span * 0.15, cx + hw, hem_y + span * 0.35, cx + hw,
                     hem_y);
      break;
    case Mermaid:
      cairo_curve_to(cr, cx + hip, top_y - span * 0.3, cx + hip * 0.82, hem_y + span * 0.3, cx + hw,
                     hem_y);
      break;
    case Bubble:
      cairo_curve_to(cr, cx + hw * 1.25, top_y - span * 0.2, cx + hw * 1.2, hem_y + span * 0.1,
                     cx + hw * 0.85, hem_y);
      break;
    case Tutu:
      cairo_curve_to(cr, cx + hw * 0.8, top_y - span * 0.05, cx + hw, top_y - span * 0.5, cx + hw,
                     hem_y);
      break;
    default:
      cairo_curve_to(cr, cx + hip, top_y - span * 0.25, cx + hw * 0.95, hem_y + span * 0.3, cx + hw,
                     hem_y);
      break;
  }
  // The hem: ruffled for the full cuts, a gentle curve for the others.
  const bool ruffled = cut == Ballgown || cut == Tutu || cut == Tiered;
  // The bubble is gathered in at the bottom, so its hem must start from the 0.85 at which its side
  // curve ended; any other value would leave a step in the outline.
  const double right = cut == Bubble ? hw * 0.85 : hw;
  if (ruffled) {
    const int n = 9;
    // Nine scallops from right to left, the last one ending at -right. For a ballgown, whose hem
    // is 5.4 hip radii wide, each measures 0.6 of one. The curves hang to three quarters of `sag`
    // below the hem.
    for (int i = 0; i < n; ++i) {
      const double x0 = right - 2 * right * i / n, x1 = right - 2 * right * (i + 1) / n;
      const double sag = span * (cut == Tutu ? 0.09 : 0.05);
      cairo_curve_to(cr, cx + x0, hem_y - sag, cx + x1, hem_y - sag, cx + x1, hem_y);
    }
  } else {
    cairo_curve_to(cr, cx + right * 0.5, hem_y - span * 0.04, cx - right * 0.5, hem_y - span * 0.04,
                   cx - right, hem_y);
  }
  switch (cut) {
    case Ballgown:
      cairo_curve_to(cr, cx - hw, hem_y + span * 0.35, cx - hip * 1.5, top_y - span * 0.15,
                     cx - top_rx, top_y);
      break;
    case Mermaid:
      cairo_curve_to(cr, cx - hip * 0.82, hem_y + span * 0.3, cx - hip, top_y - span * 0.3,
                     cx - top_rx, top_y);
      break;
    case Bubble:
      cairo_curve_to(cr, cx - hw * 1.2, hem_y + span * 0.1, cx - hw * 1.25, top_y - span * 0.2,
                     cx - top_rx, top_y);
      break;
    case Tutu:
      cairo_curve_to(cr, cx - hw, top_y - span * 0.5, cx - hw * 0.8, top_y - span * 0.05,
                     cx - top_rx, top_y);
      break;
    default:
      cairo_curve_to(cr, cx - hw * 0.95, hem_y + span * 0.3, cx - hip, top_y - span * 0.25,
                     cx - top_rx, top_y);
      break;
  }
  cairo_close_path(cr);
}

// Draws lines only, and some run close to or past the edge, so `skirt` clips to the outline first.
// Straight, mermaid and bubble skirts get none.
void skirt_details(cairo_t* cr, const Look& look, Cut cut, double top_y, double hem_y, Rgb c) {
  const Figure& f = look.fig;
  const double hw = hem_width(f, cut), span = top_y - hem_y;
  set_colour(cr, darker(c, 0.3), 0.45);
  cairo_set_line_width(cr, std::max(0.7, 2.2 * f.s));
  if (cut == Pleated || cut == Ballgown || cut == ALine) {
    // The loop leaves out both ends, so 8 divisions give seven folds and 5 give four. They fan out
    // because the hem factor is much wider than the waist one.
    const int n = cut == Pleated ? 8 : 5;
    for (int i = 1; i < n; ++i) {
      const double t = static_cast<double>(i) / n - 0.5;
      cairo_move_to(cr, f.cx + t * f.waist_rx * 1.6, top_y - span * 0.08);
      cairo_line_to(cr, f.cx + t * hw * 1.9, hem_y + span * 0.02);
    }
    cairo_stroke(cr);
  }
  if (cut == Tiered) {
    for (double t : {0.36, 0.68}) {
      // The tier's half-width grows evenly from hip to hem. With the tiered hem of 2.3 hip radii,
      // the upper ruffle is about 1.53 wide and the lower one 1.92.
      const double y = top_y - span * t, w = f.hip_rx * 1.1 + (hw - f.hip_rx * 1.1) * t;
      for (int i = 0; i < 7; ++i) {
        const double x0 = -w + 2 * w * i / 7, x1 = -w + 2 * w * (i + 1) / 7;
        cairo_move_to(cr, f.cx + x0, y);
        cairo_curve_to(cr, f.cx + x0, y - span * 0.04, f.cx + x1, y - span * 0.04, f.cx + x1, y);
      }
    }
    cairo_stroke(cr);
  }
  if (cut == Tutu) {  // tulle layers
    set_colour(cr, {1, 1, 1}, 0.3);
    for (double t : {0.35, 0.65}) {
      cairo_move_to(cr, f.cx - hw * 0.95, top_y - span * t);
      cairo_curve_to(cr, f.cx - hw * 0.3, top_y - span * (t + 0.12), f.cx + hw * 0.3,
                     top_y - span * (t + 0.12), f.cx + hw * 0.95, top_y - span * t);
    }
    cairo_stroke(cr);
  }
}

void skirt(cairo_t* cr, const Look& look, Cut cut, double top_y, double hem_y, double top_rx, Rgb c,
           Pattern p) {
  if (look.half()) return;  // below the close-up's window
  cairo_save(cr);
  // Keeps the skirt behind her arms and hands, which hang in front of it.
  clip_outside(cr, arms_in_front(look));
  const Look l = look;
  const ShapeFn shape = [=](cairo_t* t) { skirt_path(t, l, cut, top_y, hem_y, top_rx); };
  cloth(cr, look, c, p, shape);
  cairo_new_path(cr);
  // The outline is built again because `cloth` has used up the path; the clip then holds the folds
  // inside the skirt.
  shape(cr);
  cairo_clip(cr);
  cairo_new_path(cr);
  skirt_details(cr, look, cut, top_y, hem_y, c);
  cairo_restore(cr);
}

// [trims] -----------------------------------------------------------------------------------------

void waist_trim(cairo_t* cr, const Look& look, Trim t, Rgb c) {
  const Figure& f = look.fig;
  if (look.half() || t == NoTrim) return;
  // The band is centred on the waist and 16% of the waist-to-bust height tall, so it covers the
  // seam between bodice and skirt. The other trim sizes are multiples of this height.
  const double y = f.waist_y, h = (f.bust_y - f.waist_y) * 0.16, w = f.waist_rx + 2.5 * f.s;
  // Belts are darker than the cloth, sashes and bows lighter. The band is drawn for all three; the
  // buckle or loops are added on top.
  const Rgb band = t == Belt ? darker(c, 0.4) : lighter(c, 0.45);
  cairo_save(cr);
  clip_outside(cr, arms_in_front(look));
  cairo_new_path(cr);
  cairo_rectangle(cr, f.cx - w, y - h / 2, 2 * w, h);
  fill_vertical(cr, lighter(band, 0.2), band, y + h / 2, y - h / 2);
  outline(cr, band, 1.8, f.s);
  if (t == Belt) {
    cairo_new_path(cr);
    cairo_rectangle(cr, f.cx - h * 0.6, y - h * 0.6, h * 1.2, h * 1.2);
    set_colour(cr, hex(0xE3B746));
    cairo_set_line_width(cr, std::max(0.7, h * 0.25));
    cairo_stroke(cr);
  } else if (t == Bow) {
    for (double d : {-1.0, 1.0}) {
      cairo_new_path(cr);
      cairo_move_to(cr, f.cx, y);
      cairo_line_to(cr, f.cx + d * h * 2, y + h * 1.1);
      cairo_line_to(cr, f.cx + d * h * 2, y - h * 1.1);
      cairo_close_path(cr);
      fill_vertical(cr, lighter(band, 0.2), band, y + h, y - h);
      outline(cr, band, 1.6, f.s);
    }
    // Drawn last, to cover the point where the two loops meet.
    gem(cr, f.cx, y, h * 0.55, band, f.s);
  }
  cairo_restore(cr);
}

// [shoes] -----------------------------------------------------------------------------------------

// The leg's width at height y, between the knee and the ankle.
double leg_half_width(const Figure& f, double y) {
  // Clamped, so heights above the knee take the calf's width and those below the ankle take the
  // ankle's. Knee and ankle must be at different heights.
  const double t = std::clamp((y - f.ankle_y) / (f.knee_y - f.ankle_y), 0.0, 1.0);
  return f.ankle_r + (f.calf_r * 1.05 - f.ankle_r) * t;
}

void boot_shaft(cairo_t* cr, const Figure& f, const Limb& leg, double top_y, Rgb c) {
  // How far up the shin the top lies, used to shift it sideways so that the shaft follows a
  // slanting leg.
  const double t = (top_y - leg.end.y) / (leg.middle.y - leg.end.y);
  const double x_top = leg.end.x + (leg.middle.x - leg.end.x) * t;
  const double w_top = leg_half_width(f, top_y) + 2.2 * f.s, w_low = f.ankle_r + 2.5 * f.s;
  cairo_new_path(cr);
  cairo_move_to(cr, x_top - w_top, top_y);
  cairo_line_to(cr, x_top + w_top, top_y);
  // The shaft goes down into the foot's area on purpose: the shoe is painted over it afterwards
  // and hides its lower end.
  cairo_line_to(cr, leg.end.x + w_low * 1.15, f.floor_y + f.foot_h * 0.6);
  cairo_line_to(cr, leg.end.x - w_low * 1.15, f.floor_y + f.foot_h * 0.6);
  cairo_close_path(cr);
  fill_rounded(cr, c, leg.end.x - w_top, leg.end.x + w_top, 0.25, 0.15);
  outline(cr, c, 2.5, f.s);
  const double cuff = (f.knee_y - f.ankle_y) * 0.06;
  cairo_new_path(cr);
  cairo_rectangle(cr, x_top - w_top - f.s, top_y - cuff, 2 * (w_top + f.s), cuff);
  set_colour(cr, lighter(c, 0.35));
  // The path is kept because the outline below strokes the same rectangle.
  cairo_fill_preserve(cr);
  outline(cr, c, 1.6, f.s);
}

// Keeps what follows below the collar of a low shoe: the top of the foot shows above it.
void clip_below_collar(cairo_t* cr, const Figure& f, int side) {
  // Narrows the clip and leaves it so; the caller must save before and restore after. The collar
  // falls from 0.85 of the foot's height behind the heel to 0.58 over the toes.
  const Point a = f.legs[static_cast<std::size_t>(side)].end;
  const double d = side_sign(side), l = f.foot_len, h = f.foot_h;
  cairo_new_path(cr);
  cairo_move_to(cr, a.x - d * l, f.floor_y - h);
  cairo_line_to(cr, a.x - d * l, f.floor_y + h * 0.85);
  cairo_curve_to(cr, a.x, f.floor_y + h * 0.8, a.x + d * l * 0.3, f.floor_y + h * 0.7,
                 a.x + d * l * 0.5, f.floor_y + h * 0.58);
  cairo_line_to(cr, a.x + d * l * 1.5, f.floor_y + h * 0.58);
  cairo_line_to(cr, a.x + d * l * 1.5, f.floor_y - h);
  cairo_close_path(cr);
  cairo_clip(cr);
}

// Painted from back to front: boot shaft and heel, the shoe over them, then straps, laces or bows
// and the shine. `d` turns the toes outwards, so all sideways offsets along the foot are
// multiplied by it.
void one_shoe(cairo_t* cr, const Look& look, int side, Rgb c, ShoeType type) {
  const Figure& f = look.fig;
  const Limb& leg = f.legs[static_cast<std::size_t>(side)];
  const Point a = leg.end;
  const double d = side_sign(side), s = f.s, l = f.foot_len, h = f.foot_h, y = f.floor_y;
  const double g = 1.8 * s;
  const bool low = type == ShoeType::Pumps || type == ShoeType::Flats ||
                   type == ShoeType::MaryJanes || type == ShoeType::Sandals;
  if (type == ShoeType::AnkleBoots)
    boot_shaft(cr, f, leg, f.ankle_y + (f.knee_y - f.ankle_y) * 0.22, c);
  if (type == ShoeType::TallBoots)
    boot_shaft(cr, f, leg, f.knee_y - (f.knee_y - f.ankle_y) * 0.1, c);
  // A heel under the back of the foot.
  if (type == ShoeType::Pumps || type == ShoeType::Sandals) {
    cairo_new_path(cr);
    // The heel starts inside the shoe, at 0.35 of the foot's height, and ends a quarter below the
    // floor line. Its top is hidden by the shoe painted next, except where a sandal leaves it
    // open.
    cairo_move_to(cr, a.x - d * l * 0.28, y + h * 0.35);
    cairo_line_to(cr, a.x - d * l * 0.08, y + h * 0.35);
    cairo_line_to(cr, a.x - d * l * 0.12, y - h * 0.25);
    cairo_line_to(cr, a.x - d * l * 0.24, y - h * 0.25);
    cairo_close_path(cr);
    fill_vertical(cr, darker(c, 0.2), darker(c, 0.45), y + h * 0.35, y - h * 0.25);
    outline(cr, c, 1.4, s, 0.6);
  }
  cairo_save(cr);
  if (low) clip_below_collar(cr, f, side);
  if (type == ShoeType::Sandals) {
    // A sole and straps: the foot shows between them.
    cairo_new_path(cr);
    // The box reaches up to 0.2 of the foot's height, so of the whole foot shape only a thin sole
    // is painted.
    cairo_rectangle(cr, a.x - l * 2, y - h, l * 4, h * 1.2);
    cairo_clip(cr);
  }
  cairo_new_path(cr);
  foot_path(cr, f, side, g);
  fill_radial(cr, c, a.x + d * l * 0.5, y + h * 0.55, l, 0.35, 0.15);
  outline(cr, c, 2.2, s);
  cairo_restore(cr);
  switch (type) {
    case ShoeType::Sandals:
      // Each strap is stroked twice along the same line, wide and dark, then narrower in the
      // shoe's colour. That leaves a rim of 0.06 of the foot's height on both sides.
      for (const auto& [x0, y0, x1, y1] : {std::array<double, 4>{0.45, 0.15, 0.55, 0.7},
                                           std::array<double, 4>{-0.15, 1.05, 0.25, 1.05}}) {
        cairo_new_path(cr);
        cairo_move_to(cr, a.x + d * l * x0 - d * l * 0.1, y + h * y0);
        cairo_line_to(cr, a.x + d * l * x1, y + h * y1);
        set_colour(cr, darker(c, 0.3));
        cairo_set_line_width(cr, h * 0.32);
        cairo_stroke_preserve(cr);
        set_colour(cr, c);
        cairo_set_line_width(cr, h * 0.2);
        cairo_stroke(cr);
      }
      gem(cr, a.x + d * l * 0.55, y + h * 0.65, h * 0.18, lighter(c, 0.5), s);
      break;
    case ShoeType::Sneakers:
      cairo_save(cr);
      cairo_new_path(cr);
      foot_path(cr, f, side, g);
      cairo_clip(cr);
      cairo_new_path(cr);
      // The white sole reaches 0.25 of the foot's height and is clipped to the shoe's own outline.
      cairo_rectangle(cr, a.x - l * 2, y - h, l * 4, h * 1.25);
      set_colour(cr, {1, 1, 1});
      cairo_fill(cr);
      set_colour(cr, {1, 1, 1});
      cairo_set_line_width(cr, std::max(0.5, h * 0.1));
      // Three laces, stepping forward by 0.15 of the foot's length and down by 0.15 of its height,
      // along the slope of the instep.
      for (int i = 0; i < 3; ++i) {
        const double x = a.x + d * l * (0.15 + 0.15 * i), yy = y + h * (1.0 - 0.15 * i);
        cairo_move_to(cr, x - d * l * 0.08, yy + h * 0.05);
        cairo_line_to(cr, x + d * l * 0.08, yy - h * 0.12);
      }
      cairo_stroke(cr);
      cairo_restore(cr);
      cairo_new_path(cr);
      // The white sole has painted over the inner half of the first outline, so it is drawn again.
      foot_path(cr, f, side, g);
      outline(cr, c, 2.2, s);
      break;
    case ShoeType::Flats:
      // The two triangles share the point `b` and form a small bow.
      for (double k : {-1.0, 1.0}) {
        const Point b{a.x + d * l * 0.55, y + h * 0.62};
        cairo_new_path(cr);
        cairo_move_to(cr, b.x, b.y);
        cairo_line_to(cr, b.x + k * h * 0.45, b.y + h * 0.25);
        cairo_line_to(cr, b.x + k * h * 0.45, b.y - h * 0.25);
        cairo_close_path(cr);
        set_colour(cr, lighter(c, 0.5));
        cairo_fill_preserve(cr);
        outline(cr, c, 1.2, s);
      }
      break;
    case ShoeType::MaryJanes:
      cairo_new_path(cr);
      cairo_move_to(cr, a.x - d * l * 0.1, y + h * 0.95);
      cairo_line_to(cr, a.x + d * l * 0.3, y + h * 0.72);
      set_colour(cr, darker(c, 0.3));
      cairo_set_line_width(cr, h * 0.3);
      cairo_stroke_preserve(cr);
      set_colour(cr, darker(c, 0.05));
      cairo_set_line_width(cr, h * 0.18);
      cairo_stroke(cr);
      gem(cr, a.x + d * l * 0.3, y + h * 0.72, h * 0.14, lighter(c, 0.6), s);
      break;
    case ShoeType::Pumps:
      gem(cr, a.x + d * l * 0.62, y + h * 0.5, h * 0.16, lighter(c, 0.55), s);
      break;
    default:
      break;
  }
  // A shine on the toe.
  cairo_new_path(cr);
  ellipse(cr, a.x + d * l * 0.72, y + h * 0.3, l * 0.13, h * 0.1);
  set_colour(cr, {1, 1, 1}, 0.5);
  cairo_fill(cr);
}

}  // namespace

// [entry] -----------------------------------------------------------------------------------------

void paint_dress(cairo_t* cr, const Look& look, Rgb colour, int variant) {
  const DressCut& d = pick(kDresses, look, variant);
  const Figure& f = look.fig;
  cairo_save(cr);
  if (look.half()) clip_to_window(cr);
  // The bodice goes a tenth of the way from waist to hip, while the skirt starts slightly above
  // the waist, so they overlap and no skin shows between. In the close-up the garment simply runs
  // out at the bottom.
  const double waist = look.half() ? -40 : f.waist_y - (f.waist_y - f.hip_y) * 0.1;
  // The skirt first, so the bodice's waist seam lies over its top.
  skirt(cr, look, d.cut, f.waist_y + (f.bust_y - f.waist_y) * 0.05, hem_of(f, d.length),
        f.waist_rx + 2 * f.s, colour, d.pattern);
  upper_body(cr, look, d.neck, d.sleeve, waist, colour, d.pattern);
  sleeves(cr, look, d.sleeve, colour, d.pattern);
  waist_trim(cr, look, d.trim, colour);
  cairo_restore(cr);
}

void paint_top(cairo_t* cr, const Look& look, Rgb colour, int variant, bool full_length) {
  const TopCut& t = pick(kTops, look, variant);
  const Figure& f = look.fig;
  cairo_save(cr);
  if (look.half()) clip_to_window(cr);
  // Here the row gives only neck, sleeve and pattern; its hem and trim are replaced. The gown's
  // length of 0.85 exceeds the longest skirt row, 0.75, and a ballgown has the widest hem of all
  // cuts.
  if (full_length) {
    // Worn alone, it falls into a gown wide and long enough to hide a skirt under it.
    skirt(cr, look, Ballgown, f.waist_y + (f.bust_y - f.waist_y) * 0.05, hem_of(f, 0.85),
          f.waist_rx + 2 * f.s, colour, t.pattern);
    upper_body(cr, look, t.neck, t.sleeve, f.waist_y - (f.waist_y - f.hip_y) * 0.1, colour,
               t.pattern);
    sleeves(cr, look, t.sleeve, colour, t.pattern);
    waist_trim(cr, look, Sash, colour);
  } else {
    const double hem = look.half() ? -40 : f.waist_y - (f.waist_y - f.crotch_y) * 0.78 * t.hem;
    upper_body(cr, look, t.neck, t.sleeve, hem, colour, t.pattern);
    sleeves(cr, look, t.sleeve, colour, t.pattern);
    waist_trim(cr, look, t.trim, colour);
  }
  cairo_restore(cr);
}

void paint_skirt(cairo_t* cr, const Look& look, Rgb colour, int variant) {
  const SkirtCut& k = pick(kSkirts, look, variant);
  const Figure& f = look.fig;
  skirt(cr, look, k.cut, f.waist_y + (f.bust_y - f.waist_y) * 0.06, hem_of(f, k.length),
        f.waist_rx + 2.5 * f.s, colour, k.pattern);
  // The waistband.
  if (look.half()) return;
  // The waistband covers -0.04 to 0.08 of the waist-to-bust height, measured from the waist, and
  // so hides the skirt's top edge at 0.06.
  const double h = (f.bust_y - f.waist_y) * 0.12, y = f.waist_y + (f.bust_y - f.waist_y) * 0.02;
  cairo_save(cr);
  clip_outside(cr, arms_in_front(look));
  cairo_new_path(cr);
  cairo_rectangle(cr, f.cx - f.waist_rx - 3 * f.s, y - h / 2, 2 * (f.waist_rx + 3 * f.s), h);
  fill_rounded(cr, darker(colour, 0.15), f.cx - f.waist_rx, f.cx + f.waist_rx);
  outline(cr, colour, 1.8, f.s);
  cairo_restore(cr);
}

void paint_sweater(cairo_t* cr, const Look& look, Rgb colour, int variant) {
  // Unlike the other wardrobes this ignores the princess's offset, so a variant has the same knit
  // in every room: 1 is plain, and 7 is plain again.
  const Pattern knit = kKnits[static_cast<std::size_t>(variant - 1) % kKnits.size()];
  const Figure& f = look.fig;
  const double hem = look.half() ? -40 : f.waist_y - (f.waist_y - f.crotch_y) * 0.85;
  // The neck opens wider, 2.1 instead of 1.5 neck radii, when a necklace has to stay visible
  // inside it.
  const double nb = f.neck_base_y, open_top = f.neck_rx * (look.sweater_over_necklace ? 2.1 : 1.5);
  const double open_low =
      look.half() ? f.neck_base_y - 230 : f.bust_y - (f.bust_y - f.waist_y) * 0.3;
  cairo_save(cr);
  if (look.half()) clip_to_window(cr);
  // An open front: a V from the neck down, and straight below it, shows what she wears under it.
  const ShapeFn opening = [=](cairo_t* t) {
    cairo_new_sub_path(t);
    cairo_move_to(t, f.cx - open_top, nb + 40);
    cairo_line_to(t, f.cx - open_top, nb);
    cairo_line_to(t, f.cx - f.neck_rx * 0.35, open_low);
    // The opening goes on beyond the hem, as it does above the neck base, so that no strip of
    // cloth closes it at either end.
    cairo_line_to(t, f.cx - f.neck_rx * 0.3, hem - 40);
    cairo_line_to(t, f.cx + f.neck_rx * 0.3, hem - 40);
    cairo_line_to(t, f.cx + f.neck_rx * 0.35, open_low);
    cairo_line_to(t, f.cx + open_top, nb);
    cairo_line_to(t, f.cx + open_top, nb + 40);
    cairo_close_path(t);
  };
  cairo_save(cr);
  // Cuts the front out of everything painted until the restore, sleeves included. It is dropped
  // before the bands, because they run along the opening's edge and would lose their inner half.
  clip_outside(cr, std::span<const ShapeFn>(&opening, 1));
  upper_body(cr, look, Round, Long, hem, colour, knit);
  sleeves(cr, look, Long, colour, knit);
  cairo_restore(cr);
  // Ribbed bands along the opening and at the hem, and buttons down one side.
  const double band = look.half() ? 9 : 3.2;
  cairo_save(cr);
  cairo_new_path(cr);
  torso_path(cr, look, 2 * look.s());
  cairo_clip(cr);
  clip_outside(cr, arms_in_front(look));
  for (double d : {-1.0, 1.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, f.cx + d * open_top, nb + 6);
    cairo_line_to(cr, f.cx + d * f.neck_rx * 0.35, open_low);
    cairo_line_to(cr, f.cx + d * f.neck_rx * 0.3, hem);
    // Stroked twice, dark at 1.5 band widths and then lighter at one, which leaves a darker rim of
    // a quarter band on each side.
    set_colour(cr, darker(colour, 0.25));
    cairo_set_line_width(cr, band * 1.5);
    cairo_stroke_preserve(cr);
    set_colour(cr, darker(colour, 0.08));
    cairo_set_line_width(cr, band);
    cairo_stroke(cr);
  }
  for (int i = 0; i < 4; ++i) {
    const double t = (i + 0.5) / 4;
    // Buttons sit at the middles of four equal parts, drawn up by the factor 0.9: about 11%, 34%,
    // 56% and 79% of the way from the V's point to the hem. The close-up lifts them by 60.
    const double y = open_low + (hem - open_low) * t * 0.9 + (look.half() ? 60 : 0);
    gem(cr, f.cx - f.neck_rx * 0.3 - band * 1.6, y, band * 0.75,
        lighter(theme(look.level).accent, 0.2), f.s);
  }
  cairo_restore(cr);
  cairo_restore(cr);
}

void paint_shoes(cairo_t* cr, const Look& look, Rgb colour, int variant) {
  if (look.half()) return;  // the close-up ends above her feet
  const ShoeType type = pick(kShoes, look, variant);
  for (int side = 0; side < 2; ++side) one_shoe(cr, look, side, colour, type);
}

}  // namespace assetgen
