// SPDX-License-Identifier: MIT
// Scenery pieces: plain shapes with soft gradients, all in picture pixels.
#include "tools/assetgen/scenery.h"

#include <array>
#include <cmath>

namespace assetgen {
namespace {

// Paints scenery pieces straight onto the caller's cairo context: each one builds a path, sets a
// source, then fills or strokes it, which also empties the path for the next piece. Later calls
// paint over earlier ones, so callers work from back to front. No piece saves or restores the
// context, so its last source and line width stay set afterwards. The floor, hill and curtain run
// to the picture's own edges and the castle has fixed x positions, while the other pieces go
// wherever their arguments put them.
constexpr double kW = kPictureW, kH = kPictureH;

}  // namespace

Rgb tint(Rgb c, const Theme& th, double t) {
  return mix(c, th.main, t);
}

// Takes four values from `rnd` for each sparkle, so changing `count` shifts everything drawn later
// from the same source.
void sparkles(cairo_t* cr, Random& rnd, int count, double w, double h, Rgb c) {
  for (int i = 0; i < count; ++i) {
    set_colour(cr, c, rnd.uniform(0.4, 0.9));
    star(cr, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(3, 9), 1.5, 4);
    cairo_fill(cr);
  }
}

// `tile` must be above zero or the loops never advance. The last row and column may run past the
// picture edge.
void floor_band(cairo_t* cr, double top, Rgb a, Rgb b, double tile) {
  for (double y = top; y < kH; y += tile)
    for (double x = 0; x < kW; x += tile) {
      // Column plus row number gives the parity: the tile at (0, top) sums to 0 and gets b, its
      // right-hand neighbour sums to 1 and gets a.
      const bool odd = (static_cast<int>((x / tile) + (y - top) / tile) % 2) == 1;
      set_colour(cr, odd ? a : b);
      cairo_rectangle(cr, x, y, tile, tile);
      cairo_fill(cr);
    }
}

void arch_window(cairo_t* cr, double x, double y, double w, double h, Rgb sky, Rgb frame) {
  cairo_move_to(cr, x, y + h);
  cairo_line_to(cr, x, y + w / 2);
  // With y pointing down, going from pi to 2 pi passes over the top, so the arch peaks exactly at
  // y. The straight sides need h to be at least w / 2.
  cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + w, y + h);
  cairo_close_path(cr);
  set_colour(cr, sky);
  // Keeps the outline so that the frame can be stroked along the same path.
  cairo_fill_preserve(cr);
  set_colour(cr, frame);
  cairo_set_line_width(cr, 10);
  cairo_stroke(cr);
  cairo_set_line_width(cr, 5);
  cairo_move_to(cr, x + w / 2, y);
  cairo_line_to(cr, x + w / 2, y + h);
  cairo_move_to(cr, x, y + h * 0.55);
  cairo_line_to(cr, x + w, y + h * 0.55);
  cairo_stroke(cr);
}

void cloud(cairo_t* cr, double x, double y, double s) {
  set_colour(cr, {1, 1, 1}, 0.9);
  for (const auto& c : std::array<std::array<double, 3>, 4>{
           {{0, 0, 0.5}, {0.45, -0.2, 0.6}, {0.95, 0, 0.5}, {0.5, 0.15, 0.5}}}) {
    // Starts each puff afresh; otherwise cairo would join it to the previous circle with a
    // straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + c[0] * s, y + c[1] * s, c[2] * s, 0, 2 * M_PI);
  }
  // One fill for all four puffs keeps the 0.9 opacity even where they overlap.
  cairo_fill(cr);
}

void hill(cairo_t* cr, double y, double amp, double phase, Rgb c) {
  cairo_move_to(cr, 0, kH);
  // The crest swings between y - amp and y + amp, and one full wave is about 1005 px, so the
  // picture shows roughly three quarters of it. Steps of 8 land exactly on kW.
  for (double x = 0; x <= kW; x += 8) cairo_line_to(cr, x, y - amp * std::sin(x / 160 + phase));
  cairo_line_to(cr, kW, kH);
  cairo_close_path(cr);
  set_colour(cr, c);
  cairo_fill(cr);
}

void flower(cairo_t* cr, double x, double y, double r, Rgb petal) {
  for (int p = 0; p < 5; ++p) {
    const double a = p * 2 * M_PI / 5;
    cairo_new_sub_path(cr);
    // Petals sit 72 degrees apart and reach 1.8 r from the centre.
    cairo_arc(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.8, 0, 2 * M_PI);
  }
  set_colour(cr, petal);
  cairo_fill(cr);
  cairo_arc(cr, x, y, r * 0.6, 0, 2 * M_PI);
  set_colour(cr, hex(0xF6D55C));
  cairo_fill(cr);
}

// The middle tower is the tallest: its body reaches base - 360, its roof base - 495 and its
// pennant base - 535, so a smaller `base` than 535 cuts the flag off.
void castle(cairo_t* cr, double base, Rgb c, Rgb window, Rgb roof, bool pennants) {
  // Towers: centre x, width, height.
  const std::array<std::array<double, 3>, 5> towers = {
      {{150, 90, 300}, {260, 120, 220}, {384, 150, 360}, {508, 120, 220}, {618, 90, 300}}};
  set_colour(cr, c);
  cairo_rectangle(cr, 150, base - 180, 468, 180);
  cairo_fill(cr);
  // Battlements along the wall.
  for (double x = 160; x < 610; x += 36) cairo_rectangle(cr, x, base - 200, 20, 22);
  cairo_fill(cr);
  for (const auto& t : towers) {
    const double x = t[0] - t[1] / 2, top = base - t[2];
    cairo_rectangle(cr, x, top, t[1], t[2]);
    // Set again for each tower, because the roof and window colours replaced it on the previous
    // pass.
    set_colour(cr, c);
    cairo_fill(cr);
    cairo_move_to(cr, x - 12, top);
    cairo_line_to(cr, t[0], top - t[1] * 0.9);
    cairo_line_to(cr, x + t[1] + 12, top);
    cairo_close_path(cr);
    set_colour(cr, roof);
    cairo_fill(cr);
    if (pennants) {
      const double py = top - t[1] * 0.9;
      set_colour(cr, darker(roof, 0.3));
      cairo_set_line_width(cr, 3);
      cairo_move_to(cr, t[0], py);
      cairo_line_to(cr, t[0], py - 40);
      cairo_stroke(cr);
      cairo_move_to(cr, t[0], py - 40);
      cairo_line_to(cr, t[0] + 28, py - 32);
      cairo_line_to(cr, t[0], py - 24);
      cairo_close_path(cr);
      set_colour(cr, lighter(roof, 0.2));
      cairo_fill(cr);
    }
    set_colour(cr, window);
    rounded_rect(cr, t[0] - 12, top + 40, 24, 40, 12);
    cairo_fill(cr);
  }
  // The gate comes last because it stands on the middle tower and would be hidden by it.
  set_colour(cr, window);
  cairo_move_to(cr, 344, base);
  cairo_line_to(cr, 344, base - 70);
  cairo_arc(cr, 384, base - 70, 40, M_PI, 2 * M_PI);
  cairo_line_to(cr, 424, base);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void curtain(cairo_t* cr, double x0, double x1, Rgb c) {
  const int folds = 6;
  const double fw = (x1 - x0) / folds;
  for (int i = 0; i < folds; ++i) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0 + i * fw, 0, x0 + (i + 1) * fw, 0);
    const Rgb d = darker(c, 0.35), l = lighter(c, 0.15);
    cairo_pattern_add_color_stop_rgb(p, 0, d.r, d.g, d.b);
    cairo_pattern_add_color_stop_rgb(p, 0.5, l.r, l.g, l.b);
    cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
    cairo_set_source(cr, p);
    // The extra pixel overlaps the next fold and hides the seam between them; the last fold
    // therefore ends at x1 + 1.
    cairo_rectangle(cr, x0 + i * fw, 0, fw + 1, kH);
    cairo_fill(cr);
    // The context holds its own reference to the pattern, so this releases only ours.
    cairo_pattern_destroy(p);
  }
}

void spotlight(cairo_t* cr, double cx, double top, double bottom, double spread) {
  cairo_move_to(cr, cx - 40, top);
  cairo_line_to(cr, cx + 40, top);
  cairo_line_to(cr, cx + spread, bottom);
  cairo_line_to(cr, cx - spread, bottom);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 0.9, 0.55);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 0.9, 0.1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  ellipse(cr, cx, bottom, spread, 40);
  set_colour(cr, {1, 1, 0.9}, 0.3);
  cairo_fill(cr);
}

// The crown tops out at 2.7 r above the ground and spreads 1.17 r to each side: r = 100 gives a
// tree 270 high and 234 wide.
void tree(cairo_t* cr, double x, double ground, double r, Rgb leaves, Rgb trunk) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x - r * 0.14, ground - r * 1.3, r * 0.28, r * 1.3);
  set_colour(cr, trunk);
  cairo_fill(cr);
  for (const auto& b : std::array<std::array<double, 3>, 4>{
           {{0, -1.9, 0.8}, {-0.55, -1.45, 0.62}, {0.55, -1.45, 0.62}, {0, -1.3, 0.7}}}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + b[0] * r, ground + b[1] * r, b[2] * r, 0, 2 * M_PI);
  }
  // The inner circle is offset up and to the left, which puts the highlight on that side of the
  // crown.
  cairo_pattern_t* p = cairo_pattern_create_radial(x - r * 0.3, ground - r * 2.2, r * 0.1, x,
                                                   ground - r * 1.6, r * 1.4);
  const Rgb l = lighter(leaves, 0.25), d = darker(leaves, 0.15);
  cairo_pattern_add_color_stop_rgb(p, 0, l.r, l.g, l.b);
  cairo_pattern_add_color_stop_rgb(p, 1, d.r, d.g, d.b);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void pine(cairo_t* cr, double x, double ground, double h, Rgb leaves) {
  cairo_new_path(cr);
  cairo_rectangle(cr, x - h * 0.04, ground - h * 0.15, h * 0.08, h * 0.15);
  set_colour(cr, hex(0x6B4A32));
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    // Each tier is higher and narrower than the last: apexes at 0.73 h, h and 1.27 h above the
    // ground, half-widths 0.34 h, 0.26 h and 0.18 h.
    const double top = ground - h * (0.45 + 0.27 * i), w = h * (0.34 - 0.08 * i);
    cairo_move_to(cr, x, top - h * 0.28);
    cairo_line_to(cr, x + w, top + h * 0.2);
    cairo_line_to(cr, x - w, top + h * 0.2);
    cairo_close_path(cr);
  }
  set_colour(cr, leaves);
  cairo_fill(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.85);
  // Opacity reaches zero exactly at r, so the circle filled below shows no edge.
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

}  // namespace assetgen
