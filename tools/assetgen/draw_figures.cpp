// Bodies are drawn in their own box's pixels from one table of looks, one row per princess. The
// dressed figures reuse the wardrobe painters, placed by the same proportions as the bodies.
#include "tools/assetgen/draw_figures.h"

#include <array>
#include <cmath>
#include <string>

#include "dressup/category.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw_features.h"

namespace assetgen {
namespace {

using dressup::Category;

enum class Tiara { Crown, Leaves, Heart, Bow, Band, Flowers };
enum class Pose { ArmsDown, HandsOnHips, ArmsOut };

struct Look {
  double shoulders;  // shoulder width as a share of the box width
  Pose pose;
  Tiara tiara;
  int slip_pattern;  // a fabric variant for her slip
  int hair_style;    // hairstyle and hair colour on her card
};

constexpr std::array<Look, 6> kLooks = {{
    {0.80, Pose::ArmsDown, Tiara::Crown, 3, 1},
    {0.86, Pose::HandsOnHips, Tiara::Leaves, 2, 2},
    {0.78, Pose::ArmsDown, Tiara::Heart, 4, 3},
    {0.84, Pose::HandsOnHips, Tiara::Bow, 2, 4},
    {0.82, Pose::ArmsOut, Tiara::Band, 1, 5},
    {0.90, Pose::ArmsOut, Tiara::Flowers, 3, 6},
}};

// Elbow and hand of each pose, as offsets from the shoulder (x outwards, in box widths) and
// heights.
struct Arm {
  double elbow_dx, elbow_y, hand_dx, hand_y;
};
constexpr std::array<Arm, 3> kArms = {{
    {0.03, 0.39, 0.04, 0.52},   // arms down
    {0.14, 0.37, -0.06, 0.45},  // hands on hips
    {0.10, 0.38, 0.20, 0.48},   // arms out
}};

const Look& look(int princess) {
  return kLooks[static_cast<std::size_t>((princess - 1) % 6)];
}

void skin_fill(cairo_t* cr, Rgb skin) {
  set_colour(cr, skin);
  cairo_fill_preserve(cr);
  set_colour(cr, darker(skin, 0.35));
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A limb as a thick rounded stroke with an outline.
void limb(cairo_t* cr, const double (*pts)[2], int n, double width, Rgb skin) {
  for (int pass = 0; pass < 2; ++pass) {
    cairo_move_to(cr, pts[0][0], pts[0][1]);
    for (int i = 1; i < n; ++i) cairo_line_to(cr, pts[i][0], pts[i][1]);
    set_colour(cr, pass == 0 ? darker(skin, 0.35) : skin);
    cairo_set_line_width(cr, pass == 0 ? width + 4 : width);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
  }
}

void tiara(cairo_t* cr, Tiara t, double cx, double y, double size, const Theme& th) {
  const Rgb gold = hex(0xE8C04E);
  switch (t) {
    case Tiara::Crown:
      cairo_move_to(cr, cx - size, y + size * 0.5);
      for (int i = 0; i <= 4; ++i) {
        cairo_line_to(cr, cx - size + i * size * 0.5, y - size * (i % 2 == 0 ? 0.6 : 0.1));
        if (i < 4) cairo_line_to(cr, cx - size + (i + 0.5) * size * 0.5, y + size * 0.1);
      }
      cairo_line_to(cr, cx + size, y + size * 0.5);
      cairo_close_path(cr);
      set_colour(cr, gold);
      cairo_fill(cr);
      break;
    case Tiara::Leaves:
      for (int i = -2; i <= 2; ++i) {
        ellipse(cr, cx + i * size * 0.42, y, size * 0.22, size * 0.34);
        set_colour(cr, i == 0 ? th.main : th.accent);
        cairo_fill(cr);
      }
      break;
    case Tiara::Heart:
      heart(cr, cx, y, size * 0.9);
      set_colour(cr, th.main);
      cairo_fill(cr);
      break;
    case Tiara::Bow:
      cairo_move_to(cr, cx, y);
      cairo_line_to(cr, cx - size, y - size * 0.5);
      cairo_line_to(cr, cx - size, y + size * 0.5);
      cairo_close_path(cr);
      cairo_move_to(cr, cx, y);
      cairo_line_to(cr, cx + size, y - size * 0.5);
      cairo_line_to(cr, cx + size, y + size * 0.5);
      cairo_close_path(cr);
      set_colour(cr, th.main);
      cairo_fill(cr);
      cairo_arc(cr, cx, y, size * 0.2, 0, 2 * M_PI);
      set_colour(cr, th.accent);
      cairo_fill(cr);
      break;
    case Tiara::Band:
      rounded_rect(cr, cx - size, y - size * 0.12, size * 2, size * 0.24, size * 0.12);
      set_colour(cr, gold);
      cairo_fill(cr);
      cairo_arc(cr, cx, y, size * 0.22, 0, 2 * M_PI);
      set_colour(cr, th.accent);
      cairo_fill(cr);
      break;
    case Tiara::Flowers:
      for (int i = -2; i <= 2; ++i) {
        const double fx = cx + i * size * 0.45, fy = y + std::abs(i) * size * 0.1;
        for (int p = 0; p < 5; ++p) {
          const double a = p * 2 * M_PI / 5;
          cairo_arc(cr, fx + size * 0.13 * std::cos(a), fy + size * 0.13 * std::sin(a), size * 0.12,
                    0, 2 * M_PI);
          set_colour(cr, i % 2 == 0 ? th.accent : lighter(th.main, 0.4));
          cairo_fill(cr);
        }
        cairo_arc(cr, fx, fy, size * 0.08, 0, 2 * M_PI);
        set_colour(cr, hex(0xF6D55C));
        cairo_fill(cr);
      }
      break;
  }
}

void face_details(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb skin) {
  set_colour(cr, hex(0xF28C9C), 0.35);
  ellipse(cr, cx - rx * 0.55, cy + ry * 0.3, rx * 0.18, ry * 0.1);
  ellipse(cr, cx + rx * 0.55, cy + ry * 0.3, rx * 0.18, ry * 0.1);
  cairo_fill(cr);
  set_colour(cr, darker(skin, 0.3));
  cairo_set_line_width(cr, std::max(1.0, rx * 0.03));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx, cy + ry * 0.05);
  cairo_curve_to(cr, cx - rx * 0.06, cy + ry * 0.22, cx - rx * 0.02, cy + ry * 0.28, cx + rx * 0.06,
                 cy + ry * 0.27);
  cairo_stroke(cr);
  set_colour(cr, hex(0xD0707A));
  cairo_move_to(cr, cx - rx * 0.18, cy + ry * 0.5);
  cairo_curve_to(cr, cx - rx * 0.05, cy + ry * 0.58, cx + rx * 0.05, cy + ry * 0.58, cx + rx * 0.18,
                 cy + ry * 0.5);
  cairo_stroke(cr);
}

void head(cairo_t* cr, double cx, double cy, double rx, double ry, Rgb skin) {
  ellipse(cr, cx - rx * 0.98, cy + ry * 0.05, rx * 0.14, ry * 0.18);
  ellipse(cr, cx + rx * 0.98, cy + ry * 0.05, rx * 0.14, ry * 0.18);
  skin_fill(cr, skin);
  cairo_move_to(cr, cx - rx, cy);
  cairo_curve_to(cr, cx - rx, cy - ry * 1.35, cx + rx, cy - ry * 1.35, cx + rx, cy);
  cairo_curve_to(cr, cx + rx, cy + ry * 0.7, cx + rx * 0.35, cy + ry, cx, cy + ry);
  cairo_curve_to(cr, cx - rx * 0.35, cy + ry, cx - rx, cy + ry * 0.7, cx - rx, cy);
  cairo_close_path(cr);
  skin_fill(cr, skin);
  face_details(cr, cx, cy, rx, ry, skin);
}

// The slip she wears under everything, in her colours, inside the given rectangle.
void slip(cairo_t* cr, int princess, double x, double y, double w, double h) {
  const Theme& th = theme(princess);
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_move_to(cr, w * 0.08, 0);
  cairo_line_to(cr, w * 0.92, 0);
  cairo_line_to(cr, w, h);
  cairo_line_to(cr, 0, h);
  cairo_close_path(cr);
  set_colour(cr, lighter(th.main, 0.55));
  cairo_fill_preserve(cr);
  cairo_save(cr);
  cairo_clip(cr);
  set_colour(cr, lighter(th.main, 0.25), 0.7);
  const int pattern = look(princess).slip_pattern;
  const double step = w / 7;
  for (double py = step / 2; py < h; py += step)
    for (double px = step / 2; px < w; px += step) {
      if (pattern == 1) continue;
      if (pattern == 2) cairo_arc(cr, px, py, step * 0.16, 0, 2 * M_PI);
      if (pattern == 3) cairo_rectangle(cr, px - step / 2, py - step * 0.08, step, step * 0.16);
      if (pattern == 4) heart(cr, px, py, step * 0.4);
      cairo_fill(cr);
    }
  cairo_restore(cr);
  set_colour(cr, th.main);
  cairo_rectangle(cr, 0, 0, w, std::max(3.0, h * 0.04));
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

void draw_half_body(cairo_t* cr, int princess, Rgb skin, double w, double h) {
  const Look& lk = look(princess);
  const double cx = w / 2, s = lk.shoulders * w / 2;
  cairo_rectangle(cr, cx - w * 0.055, h * 0.36, w * 0.11, h * 0.16);
  skin_fill(cr, skin);
  // Torso and shoulders, with the arms marked off by two lines.
  cairo_move_to(cr, cx - w * 0.08, h * 0.48);
  cairo_curve_to(cr, cx - w * 0.2, h * 0.53, cx - s, h * 0.52, cx - s, h * 0.62);
  cairo_line_to(cr, cx - s + w * 0.03, h);
  cairo_line_to(cr, cx + s - w * 0.03, h);
  cairo_line_to(cr, cx + s, h * 0.62);
  cairo_curve_to(cr, cx + s, h * 0.52, cx + w * 0.2, h * 0.53, cx + w * 0.08, h * 0.48);
  cairo_close_path(cr);
  skin_fill(cr, skin);
  set_colour(cr, darker(skin, 0.3));
  cairo_set_line_width(cr, 2);
  for (double side : {-1.0, 1.0}) {
    cairo_move_to(cr, cx + side * (s - w * 0.1), h * 0.66);
    cairo_line_to(cr, cx + side * (s - w * 0.08), h);
  }
  cairo_stroke(cr);
  const double inner = s - w * 0.11;
  slip(cr, princess, cx - inner, h * 0.66, inner * 2, h * 0.34);
  head(cr, cx, h * 0.3, w * 0.19, h * 0.14, skin);
  tiara(cr, lk.tiara, cx, h * 0.175, w * 0.1, theme(princess));
}

void draw_full_body(cairo_t* cr, int princess, Rgb skin, double w, double h) {
  const Look& lk = look(princess);
  const double cx = w / 2, s = lk.shoulders * w * 0.24;
  const double arm = w * 0.07;
  for (double side : {-1.0, 1.0}) {
    const double sx = cx + side * s;
    const Arm& a = kArms[static_cast<std::size_t>(lk.pose)];
    const double pts[3][2] = {{sx, h * 0.26},
                              {sx + side * w * a.elbow_dx, h * a.elbow_y},
                              {sx + side * w * a.hand_dx, h * a.hand_y}};
    limb(cr, pts, 3, arm, skin);
    const double leg[3][2] = {{cx + side * w * 0.07, h * 0.5},
                              {cx + side * w * 0.08, h * 0.72},
                              {cx + side * w * 0.08, h * 0.93}};
    limb(cr, leg, 3, w * 0.085, skin);
    ellipse(cr, cx + side * w * 0.11, h * 0.955, w * 0.07, h * 0.02);
    skin_fill(cr, skin);
  }
  cairo_rectangle(cr, cx - w * 0.045, h * 0.19, w * 0.09, h * 0.07);
  skin_fill(cr, skin);
  // Torso from the shoulders to the hips.
  cairo_move_to(cr, cx - s, h * 0.255);
  cairo_curve_to(cr, cx - s * 0.6, h * 0.24, cx + s * 0.6, h * 0.24, cx + s, h * 0.255);
  cairo_curve_to(cr, cx + s * 0.9, h * 0.34, cx + w * 0.1, h * 0.42, cx + w * 0.15, h * 0.52);
  cairo_line_to(cr, cx - w * 0.15, h * 0.52);
  cairo_curve_to(cr, cx - w * 0.1, h * 0.42, cx - s * 0.9, h * 0.34, cx - s, h * 0.255);
  cairo_close_path(cr);
  skin_fill(cr, skin);
  slip(cr, princess, cx - w * 0.15, h * 0.29, w * 0.3, h * 0.27);
  head(cr, cx, h * 0.14, w * 0.13, h * 0.068, skin);
  tiara(cr, lk.tiara, cx, h * 0.082, w * 0.08, theme(princess));
}

void draw_dressed_figure(cairo_t* cr, int princess, double w, double h) {
  const Look& lk = look(princess);
  const Theme& th = theme(princess);
  draw_full_body(cr, princess, skin_tone(princess), w, h);
  // Hair around the head (its face opening sits at 45 % of its height), the gown from the
  // shoulders.
  const double hair_w = w * 0.55, hair_h = h * 0.33;
  cairo_save(cr);
  cairo_translate(cr, w / 2 - hair_w / 2, h * 0.14 - hair_h * 0.45);
  draw_feature(cr, Category::Hair, item_colour(Category::Hair, lk.hair_style), hair_w, hair_h,
               lk.hair_style);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_translate(cr, w * 0.14, h * 0.24);
  draw_feature(cr, Category::Dress, th.main, w * 0.72, h * 0.62, princess);
  cairo_restore(cr);
  tiara(cr, lk.tiara, w / 2, h * 0.082, w * 0.08, th);
}

void draw_card(cairo_t* cr, int princess, double w, double h) {
  const Theme& th = theme(princess);
  rounded_rect(cr, 6, 6, w - 12, h - 12, 36);
  cairo_save(cr);
  cairo_clip(cr);
  fill_vertical_gradient(cr, lighter(th.main, 0.75), th.light, h);
  Random rnd(seed_of(th.title));
  set_colour(cr, {1, 1, 1}, 0.7);
  for (int i = 0; i < 24; ++i) {
    star(cr, rnd.uniform(20, w - 20), rnd.uniform(20, h - 20), rnd.uniform(4, 10), 2, 4);
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, w * 0.2, h * 0.13);
  draw_dressed_figure(cr, princess, w * 0.6, h * 0.72);
  cairo_restore(cr);
  cairo_restore(cr);
  rounded_rect(cr, 6, 6, w - 12, h - 12, 36);
  set_colour(cr, th.main);
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  // Her number in a badge, her name on a ribbon.
  cairo_arc(cr, 62, 62, 38, 0, 2 * M_PI);
  set_colour(cr, th.main);
  cairo_fill(cr);
  set_colour(cr, {1, 1, 1});
  centred_text(cr, std::to_string(princess), 62, 62, 46);
  rounded_rect(cr, 30, h - 110, w - 60, 70, 35);
  set_colour(cr, th.main);
  cairo_fill(cr);
  set_colour(cr, {1, 1, 1});
  centred_text(cr, th.title, w / 2, h - 75, 34, true, w - 100);
  outlined_text(cr, "Princess " + std::to_string(princess), w / 2 + 30, 62, 34, {1, 1, 1}, th.main,
                w - 150);
}

void draw_artwork(cairo_t* cr, double w, double h) {
  const Theme& th = theme(0);
  cairo_arc(cr, w / 2, h * 0.45, w * 0.45, 0, 2 * M_PI);
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(w / 2, h * 0.45, 0, w / 2, h * 0.45, w * 0.45);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.8);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  cairo_save(cr);
  cairo_translate(cr, w * 0.18, 0);
  draw_dressed_figure(cr, 1, w * 0.64, h);
  cairo_restore(cr);
  Random rnd(seed_of("princess.png"));
  for (int i = 0; i < 14; ++i) {
    set_colour(cr, i % 2 ? th.accent : lighter(th.main, 0.4));
    star(cr, rnd.uniform(10, w - 10), rnd.uniform(10, h - 10), rnd.uniform(6, 14), 3, 4);
    cairo_fill(cr);
  }
}

}  // namespace assetgen
