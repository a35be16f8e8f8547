// SPDX-License-Identifier: MIT
// One small function per pictogram, picked from a table by icon. Coordinates are in units of the
// icon's square (-0.5 .. 0.5 on both axes) after the caller's translate and scale.
#include "tools/assetgen/draw_icons.h"

#include <array>
#include <cmath>

#include "tools/assetgen/canvas.h"

namespace assetgen {
namespace {

// Paints a pictogram by calling the function that a table holds for the icon. The entry point
// moves the origin to the icon's centre, scales so that one unit is its side, sets the colour and
// clears the path; the painter then builds paths and fills or strokes them in that one colour.
// Here y grows downwards, so the tip of the roof has a negative y. Line widths are in the same
// units and grow with the icon, and a painter that strokes sets its own width first.
void play(cairo_t* cr) {
  cairo_move_to(cr, -0.28, -0.38);
  cairo_line_to(cr, 0.4, 0);
  cairo_line_to(cr, -0.28, 0.38);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void gear(cairo_t* cr) {
  const int teeth = 8;
  for (int i = 0; i < teeth * 2; ++i) {
    // Sixteen arcs of a sixteenth of a turn each, alternating between tooth tip and gap. Each
    // starts at the angle where the last one ended, so the line cairo adds between them is the
    // straight flank of a tooth.
    const double a = i * M_PI / teeth;
    const double r = (i % 2 == 0) ? 0.46 : 0.36;
    cairo_arc(cr, 0, 0, r, a - M_PI / teeth / 2, a + M_PI / teeth / 2);
  }
  cairo_close_path(cr);
  // Without a new sub-path a line would run from the rim to the hole. The hole is traced against
  // the direction of the rim, so cairo's default winding rule leaves it empty.
  cairo_new_sub_path(cr);
  cairo_arc_negative(cr, 0, 0, 0.16, 2 * M_PI, 0);
  cairo_fill(cr);
}

void speaker_body(cairo_t* cr) {
  cairo_move_to(cr, -0.42, -0.14);
  cairo_line_to(cr, -0.24, -0.14);
  cairo_line_to(cr, -0.02, -0.36);
  cairo_line_to(cr, -0.02, 0.36);
  cairo_line_to(cr, -0.24, 0.14);
  cairo_line_to(cr, -0.42, 0.14);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void sound_on(cairo_t* cr) {
  speaker_body(cr);
  cairo_set_line_width(cr, 0.07);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (double r : {0.18, 0.32}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0.02, 0, r, -M_PI / 3.2, M_PI / 3.2);
    cairo_stroke(cr);
  }
}

void sound_off(cairo_t* cr) {
  speaker_body(cr);
  cairo_set_line_width(cr, 0.08);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, 0.12, -0.14);
  cairo_line_to(cr, 0.4, 0.14);
  cairo_move_to(cr, 0.4, -0.14);
  cairo_line_to(cr, 0.12, 0.14);
  cairo_stroke(cr);
}

void share(cairo_t* cr) {
  const double pts[3][2] = {{0.26, -0.3}, {-0.28, 0}, {0.26, 0.3}};
  cairo_set_line_width(cr, 0.07);
  cairo_move_to(cr, pts[0][0], pts[0][1]);
  cairo_line_to(cr, pts[1][0], pts[1][1]);
  cairo_line_to(cr, pts[2][0], pts[2][1]);
  cairo_stroke(cr);
  // The discs come after the lines and cover their ends and the bend at the left point.
  for (const auto& p : pts) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, p[0], p[1], 0.13, 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void home(cairo_t* cr) {
  cairo_move_to(cr, 0, -0.42);
  cairo_line_to(cr, 0.44, -0.02);
  cairo_line_to(cr, 0.3, -0.02);
  cairo_line_to(cr, 0.3, 0.38);
  cairo_line_to(cr, 0.08, 0.38);
  cairo_line_to(cr, 0.08, 0.12);
  cairo_line_to(cr, -0.08, 0.12);
  cairo_line_to(cr, -0.08, 0.38);
  cairo_line_to(cr, -0.3, 0.38);
  cairo_line_to(cr, -0.3, -0.02);
  cairo_line_to(cr, -0.44, -0.02);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void arrow_left(cairo_t* cr) {
  cairo_move_to(cr, -0.42, 0);
  cairo_line_to(cr, -0.02, -0.38);
  cairo_line_to(cr, -0.02, -0.14);
  cairo_line_to(cr, 0.4, -0.14);
  cairo_line_to(cr, 0.4, 0.14);
  cairo_line_to(cr, -0.02, 0.14);
  cairo_line_to(cr, -0.02, 0.38);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void close_cross(cairo_t* cr) {
  cairo_set_line_width(cr, 0.16);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, -0.3, -0.3);
  cairo_line_to(cr, 0.3, 0.3);
  cairo_move_to(cr, 0.3, -0.3);
  cairo_line_to(cr, -0.3, 0.3);
  cairo_stroke(cr);
}

void menu_bars(cairo_t* cr) {
  // The bars gather in one path for the single fill below; a corner radius of half the height
  // gives them round ends.
  for (double y : {-0.28, 0.0, 0.28}) rounded_rect(cr, -0.4, y - 0.07, 0.8, 0.14, 0.07);
  cairo_fill(cr);
}

void note(cairo_t* cr) {
  ellipse(cr, -0.16, 0.26, 0.17, 0.13);
  cairo_fill(cr);
  // The stem runs down to the height of the head's centre and overlaps its right edge, so the two
  // read as one shape.
  cairo_rectangle(cr, -0.03, -0.4, 0.08, 0.66);
  cairo_fill(cr);
  cairo_move_to(cr, 0.05, -0.4);
  cairo_curve_to(cr, 0.2, -0.3, 0.42, -0.22, 0.3, 0.02);
  cairo_curve_to(cr, 0.3, -0.14, 0.18, -0.2, 0.05, -0.22);
  cairo_close_path(cr);
  cairo_fill(cr);
}

void full_figure(cairo_t* cr) {
  cairo_arc(cr, 0, -0.33, 0.11, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_move_to(cr, -0.08, -0.2);
  cairo_line_to(cr, 0.08, -0.2);
  cairo_line_to(cr, 0.26, 0.3);
  cairo_line_to(cr, -0.26, 0.3);
  cairo_close_path(cr);
  cairo_fill(cr);
  cairo_rectangle(cr, -0.12, 0.3, 0.07, 0.15);
  cairo_rectangle(cr, 0.05, 0.3, 0.07, 0.15);
  cairo_fill(cr);
}

void face(cairo_t* cr) {
  cairo_set_line_width(cr, 0.07);
  cairo_arc(cr, 0, 0, 0.38, 0, 2 * M_PI);
  cairo_stroke(cr);
  cairo_arc(cr, -0.13, -0.08, 0.06, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_arc(cr, 0.13, -0.08, 0.06, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // With y downwards, the sweep from 36 to 144 degrees passes through the bottom of the circle and
  // gives a smile.
  cairo_arc(cr, 0, 0.04, 0.18, M_PI * 0.2, M_PI * 0.8);
  cairo_stroke(cr);
}

void nothing(cairo_t*) {}

using Painter = void (*)(cairo_t*);
// In the order of `Icon`.
constexpr std::array<Painter, 13> kPainters = {
    nothing,    play,        gear,      sound_on, sound_off,   share, home,
    arrow_left, close_cross, menu_bars, note,     full_figure, face,
};
// This compares the count only: a new icon needs its painter at the same position in the table as
// in the enum.
static_assert(static_cast<std::size_t>(Icon::Face) + 1 == kPainters.size(),
              "draw_icons: one painter per icon");

}  // namespace

// Takes the centre, not a corner: at (100, 50) with size 40, the tip of the play triangle at (0.4,
// 0) lands on (116, 50). The size must not be zero, as cairo then puts the context into an error
// state.
void draw_icon(cairo_t* cr, Icon icon, double cx, double cy, double size, Rgb colour) {
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, size, size);
  set_colour(cr, colour);
  // cairo_save does not cover the path, so points left by the caller would otherwise join the
  // icon.
  cairo_new_path(cr);
  kPainters[static_cast<std::size_t>(icon)](cr);
  cairo_restore(cr);
}

}  // namespace assetgen
