// SPDX-License-Identifier: MIT
// Thirteen scenes painted in a 768 × 1024 frame (y down) and scaled to the requested size; each
// room picks five of them in a table. The floor or ground line stays near y 760 so the princess's
// feet stand on it, and the middle stays calm behind her.
//
// Sections: [scenes] one painter per scene; [rooms] which room shows which.
#include "tools/assetgen/room_scenes.h"

#include <array>
#include <cmath>
#include <iterator>

#include "dressup/princesses.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/palette.h"
#include "tools/assetgen/scenery.h"

namespace assetgen {
namespace {

// The painters mix these with plain numbers chosen for a 768 by 1024 frame. The stage's right
// curtain, for example, runs from 598 to kW to match the left one's 170, so a new frame size means
// going through every scene.
constexpr double kW = kPictureW, kH = kPictureH;

// [scenes] ----------------------------------------------------------------------------------------

void sky(cairo_t* cr, const Theme& th, Rgb top, Rgb bottom, double h) {
  // Paints only the top h units. The scene has to cover everything below that itself, as park does
  // with a lawn that starts exactly at its sky's h of 700.
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  const Rgb a = tint(top, th, 0.1), b = tint(bottom, th, 0.1);
  cairo_pattern_add_color_stop_rgb(p, 0, a.r, a.g, a.b);
  cairo_pattern_add_color_stop_rgb(p, 1, b.r, b.g, b.b);
  cairo_set_source(cr, p);
  cairo_rectangle(cr, 0, 0, kW, h);
  cairo_fill(cr);
  // The context holds its own reference to the pattern, so ours has to be released here or each
  // sky would leak one.
  cairo_pattern_destroy(p);
}

// Takes a Random like the other painters but leaves it unnamed, as nothing in this scene varies.
void plain_room(cairo_t* cr, const Theme& th, Random&) {
  fill_vertical_gradient(cr, th.light, lighter(th.main, 0.6), kH);
  set_colour(cr, {1, 1, 1}, 0.35);
  // Twelve stripes, 24 wide with gaps of 40. They run down to 760, and the band from 700 to 760 is
  // painted afterwards to cover their lower ends.
  for (double x = 0; x < kW; x += 64) {
    cairo_rectangle(cr, x, 0, 24, 760);
    cairo_fill(cr);
  }
  set_colour(cr, lighter(th.main, 0.35));
  cairo_rectangle(cr, 0, 700, kW, 60);
  cairo_fill(cr);
  set_colour(cr, darker(th.light, 0.25));
  cairo_rectangle(cr, 0, 760, kW, kH - 760);
  cairo_fill(cr);
  ellipse(cr, 384, 900, 320, 70);
  set_colour(cr, lighter(th.main, 0.2), 0.8);
  cairo_fill(cr);
  ellipse(cr, 384, 380, 170, 250);  // a tall mirror
  set_colour(cr, hex(0xE8C04E));
  cairo_set_line_width(cr, 18);
  // The frame is stroked first and the path kept. The fill that follows hides the inner half of
  // the 18 unit line, so 9 units of gold remain round the glass.
  cairo_stroke_preserve(cr);
  set_colour(cr, lighter(hex(0xBFE3F2), 0.3));
  cairo_fill(cr);
}

void ballroom(cairo_t* cr, const Theme& th, Random& rnd) {
  fill_vertical_gradient(cr, tint(hex(0xF7E9D7), th), tint(hex(0xE9CFAF), th), kH);
  for (int i = 0; i < 3; ++i)
    arch_window(cr, 70 + i * 230, 160, 170, 460, tint(hex(0xBFE3F2), th, 0.1), hex(0xE8C04E));
  for (int i = 0; i < 4; ++i) {
    set_colour(cr, lighter(tint(hex(0xE9CFAF), th), 0.4));
    // The pillars use the same step of 230 as the windows and stand in the gaps between them: the
    // second covers 250 to 286, between windows at 70 to 240 and 300 to 470. Change the step in
    // both loops together.
    cairo_rectangle(cr, 20 + i * 230, 100, 36, 660);
    cairo_fill(cr);
  }
  floor_band(cr, 760, tint(hex(0xFFFFFF), th), tint(hex(0xC9A27E), th), 64);
  // Chandelier.
  set_colour(cr, hex(0xE8C04E));
  cairo_set_line_width(cr, 6);
  cairo_move_to(cr, 384, 0);
  cairo_line_to(cr, 384, 80);
  cairo_stroke(cr);
  ellipse(cr, 384, 100, 120, 30);
  cairo_stroke(cr);
  for (int i = 0; i < 7; ++i) {
    set_colour(cr, hex(0xFFF4C2));
    // The lights run from x 264 to 504, the two ends of the ring (384 plus and minus 120). The
    // sine only makes their heights uneven; it uses no random numbers, so the chandelier is the
    // same in every room.
    cairo_arc(cr, 264 + i * 40, 120 + 10 * std::sin(i), 9, 0, 2 * M_PI);
    cairo_fill(cr);
  }
  sparkles(cr, rnd, 30, kW, 700, {1, 1, 1});
}

void garden(cairo_t* cr, const Theme& th, Random& rnd) {
  fill_vertical_gradient(cr, tint(hex(0x8FD3F4), th), tint(hex(0xE6F7FF), th), 700);
  cairo_arc(cr, 620, 140, 70, 0, 2 * M_PI);
  set_colour(cr, hex(0xFFE27A));
  cairo_fill(cr);
  cloud(cr, 120, 160, 80);
  cloud(cr, 420, 260, 60);
  hill(cr, 620, 40, 0.5, tint(hex(0x9BD77A), th));
  hill(cr, 760, 50, 2.0, tint(hex(0x6CBF5A), th));
  for (int i = 0; i < 60; ++i) {
    const double x = rnd.uniform(0, kW), y = rnd.uniform(780, kH);
    // The remainder runs through all twelve bright colours, so sixty flowers give five of each.
    flower(cr, x, y, rnd.uniform(8, 16), bright_colour(1 + i % 12));
  }
}

void beach(cairo_t* cr, const Theme& th, Random& rnd) {
  fill_vertical_gradient(cr, tint(hex(0xFFC3A0), th), tint(hex(0xFFE9C7), th), 560);
  // With y pointing down, the angles from pi to 2 pi trace the upper half of the circle. Its flat
  // side lies at 540, where the sea begins, so the sun looks half set.
  cairo_arc(cr, 384, 540, 110, M_PI, 2 * M_PI);
  set_colour(cr, hex(0xFF9E6B));
  cairo_fill(cr);
  set_colour(cr, tint(hex(0x3FA7C9), th));
  cairo_rectangle(cr, 0, 540, kW, 260);
  cairo_fill(cr);
  set_colour(cr, {1, 1, 1}, 0.6);
  cairo_set_line_width(cr, 4);
  for (double y = 570; y < 790; y += 40) {
    // One random start per row shifts the whole row, so the waves do not line up in columns.
    // Starting at or left of the edge keeps the row from opening with a wide gap.
    for (double x = rnd.uniform(-60, 0); x < kW; x += 120) {
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + 20, y - 12, x + 40, y - 12, x + 60, y);
    }
  }
  // Every wave was added as its own subpath, so a single stroke draws all the rows.
  cairo_stroke(cr);
  hill(cr, 810, 14, 0.3, tint(hex(0xF3D9A4), th));
  for (int i = 0; i < 12; ++i) {
    set_colour(cr, bright_colour(i + 1));
    // The margin of 20 is larger than the star's outer size of 14, so no star is cut by the sides
    // or the bottom.
    star(cr, rnd.uniform(20, kW - 20), rnd.uniform(860, kH - 20), 14, 6, 5);
    cairo_fill(cr);
  }
}

void stage(cairo_t* cr, const Theme& th, Random&) {
  // These two colours are not tinted: the dark hall is the same in every room and only the
  // curtains and their trim take up the theme.
  fill_vertical_gradient(cr, hex(0x2A1B3D), hex(0x4A2E5C), kH);
  spotlight(cr, 384, 0, 840, 260);
  curtain(cr, 0, 170, tint(hex(0xB3123A), th, 0.3));
  curtain(cr, 598, kW, tint(hex(0xB3123A), th, 0.3));
  set_colour(cr, tint(hex(0x8E0E2E), th, 0.3));
  for (int i = 0; i < 8; ++i) {
    // Angles from 0 to pi give the lower half of each circle, a swag hanging from y 40. The
    // centres are 96 apart and the radius is 56, so neighbours overlap by 16 and leave no gap. The
    // bar above is filled in the same colour to join them.
    cairo_arc(cr, 48 + i * 96, 40, 56, 0, M_PI);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, 0, kW, 40);
  cairo_fill(cr);
  set_colour(cr, hex(0x8A5A3B));
  // The boards start at 840, which is 80 lower than the usual floor line.
  cairo_rectangle(cr, 0, 840, kW, kH - 840);
  cairo_fill(cr);
  set_colour(cr, hex(0x6B4329));
  cairo_set_line_width(cr, 3);
  for (double y = 870; y < kH; y += 36) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kW, y);
  }
  cairo_stroke(cr);
}

void night(cairo_t* cr, const Theme& th, Random& rnd) {
  fill_vertical_gradient(cr, tint(hex(0x101643), th, 0.2), tint(hex(0x5B3F95), th, 0.2), kH);
  // The stars are scattered without regard to the moon or the hills. Those are painted later and
  // cover what lies beneath them, so this loop has to stay ahead of them.
  for (int i = 0; i < 160; ++i) {
    set_colour(cr, {1, 1, 0.9}, rnd.uniform(0.4, 1));
    cairo_arc(cr, rnd.uniform(0, kW), rnd.uniform(0, 700), rnd.uniform(1, 3.2), 0, 2 * M_PI);
    cairo_fill(cr);
  }
  for (int i = 0; i < 6; ++i) {
    set_colour(cr, hex(0xFFF2B8), 0.9);
    star(cr, rnd.uniform(40, 560), rnd.uniform(60, 600), rnd.uniform(8, 14), 4, 5);
    cairo_fill(cr);
  }
  // A shooting star.
  cairo_move_to(cr, 120, 160);
  cairo_line_to(cr, 260, 220);
  cairo_set_line_width(cr, 3);
  set_colour(cr, {1, 1, 1}, 0.6);
  cairo_stroke(cr);
  glow(cr, 590, 150, 120);
  cairo_arc(cr, 590, 150, 70, 0, 2 * M_PI);
  set_colour(cr, hex(0xFFF2B8));
  cairo_fill(cr);
  // A second disc, moved up and to the right, covers part of the moon and leaves a crescent at the
  // lower left, 44 units at its thickest. It is plain paint and not a cut-out, so its colour has
  // to stay close to the sky behind it.
  cairo_arc(cr, 620, 130, 62, 0, 2 * M_PI);
  set_colour(cr, tint(hex(0x1A2158), th, 0.2));
  cairo_fill(cr);
  set_colour(cr, {1, 1, 1}, 0.18);
  // Each entry is x, y and a size that is stretched into a flat ellipse: size 90 gives half axes
  // of 162 and 31.5. The faint white set above serves all three.
  for (const auto& c :
       std::array<std::array<double, 3>, 3>{{{80, 420, 90}, {450, 330, 70}, {300, 560, 60}}}) {
    ellipse(cr, c[0], c[1], c[2] * 1.8, c[2] * 0.35);
    cairo_fill(cr);
  }
  hill(cr, 720, 35, 0.8, tint(hex(0x243D5C), th, 0.2));
  hill(cr, 780, 25, 2.4, tint(hex(0x1D3248), th, 0.2));
  for (int i = 0; i < 30; ++i) {  // fireflies
    set_colour(cr, hex(0xF8F08A), rnd.uniform(0.5, 0.9));
    cairo_arc(cr, rnd.uniform(0, kW), rnd.uniform(760, kH), rnd.uniform(2, 4), 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

void castle_day(cairo_t* cr, const Theme& th, Random& rnd) {
  sky(cr, th, hex(0x7EC8F2), hex(0xE8F6FF), 760);
  cloud(cr, 90, 140, 70);
  cloud(cr, 480, 90, 55);
  cairo_arc(cr, 660, 120, 55, 0, 2 * M_PI);
  set_colour(cr, hex(0xFFE27A));
  cairo_fill(cr);
  hill(cr, 640, 30, 1.2, tint(hex(0xA8DB8A), th));
  cairo_save(cr);
  // The two translations make the scaling work about (384, 640), so the castle shrinks without
  // leaving its ground line or the middle. A point at y 240 moves to 640 - 400 * 0.7 = 360.
  cairo_translate(cr, 384, 640);
  cairo_scale(cr, 0.7, 0.7);
  cairo_translate(cr, -384, -640);
  castle(cr, 640, tint(hex(0xF6E7F2), th, 0.1), hex(0x7EC8F2), tint(hex(0xE56B9A), th, 0.3), true);
  // Ends the 0.7 scaling; without this the hill, path, flowers and trees would shrink too.
  cairo_restore(cr);
  hill(cr, 760, 45, 2.0, tint(hex(0x7CC463), th));
  // A path winding up to the gate.
  cairo_move_to(cr, 330, kH);
  // The path is 12 wide at the castle's ground line and 130 at the bottom edge, which makes it
  // seem to recede. It has to be painted after the nearer hill, or the hill would cover it.
  cairo_curve_to(cr, 360, 860, 420, 800, 384, 640);
  cairo_line_to(cr, 396, 640);
  cairo_curve_to(cr, 450, 800, 440, 880, 460, kH);
  cairo_close_path(cr);
  set_colour(cr, hex(0xE9D2A0));
  cairo_fill(cr);
  for (int i = 0; i < 40; ++i)
    flower(cr, rnd.uniform(0, kW), rnd.uniform(820, kH), rnd.uniform(6, 11),
           bright_colour(1 + i % 12));
  tree(cr, 70, 800, 55, tint(hex(0x5DAE4B), th), hex(0x8A5A3B));
  tree(cr, 700, 790, 48, tint(hex(0x5DAE4B), th), hex(0x8A5A3B));
}

void orchard(cairo_t* cr, const Theme& th, Random& rnd) {
  sky(cr, th, hex(0x9ED8F5), hex(0xFFF4D6), 760);
  cairo_arc(cr, 640, 130, 60, 0, 2 * M_PI);
  set_colour(cr, hex(0xFFD34E));
  cairo_fill(cr);
  hill(cr, 700, 25, 0.4, tint(hex(0xB9DC7A), th));
  for (int i = 0; i < 5; ++i) {
    const double x = 40 + i * 170, g = 760 + (i % 2) * 20, r = 62;
    tree(cr, x, g, r, tint(hex(0x4E9A3E), th, 0.05), hex(0x8A5A3B));
    for (int k = 0; k < 9; ++k) {
      const double a = rnd.uniform(0, 2 * M_PI), d = rnd.uniform(0.2, 0.85) * r;
      // Fruit is spread round a point 1.7 r above the tree's ground point, y 654.6 for the first
      // tree. The farthest centre is 0.85 * 62 = 52.7 away, and with the fruit's own radius of 9
      // it reaches 61.7, just within r.
      cairo_arc(cr, x + std::cos(a) * d, g - r * 1.7 + std::sin(a) * d * 0.9, 9, 0, 2 * M_PI);
      set_colour(cr, k % 3 == 0 ? hex(0xF6D84A) : hex(0xF28C28));
      cairo_fill(cr);
    }
  }
  hill(cr, 800, 15, 1.5, tint(hex(0x8DC763), th));
  // A picnic blanket and a basket of fruit.
  cairo_move_to(cr, 60, 930);
  cairo_line_to(cr, 260, 900);
  cairo_line_to(cr, 300, 990);
  cairo_line_to(cr, 90, 1020);
  cairo_close_path(cr);
  set_colour(cr, hex(0xF26B5B));
  cairo_fill(cr);
  for (int i = 0; i < 6; ++i) {
    cairo_arc(cr, 120 + i * 28, 945 + (i % 2) * 10, 10, 0, 2 * M_PI);
    set_colour(cr, i % 2 ? hex(0xF6D84A) : hex(0xF28C28));
    cairo_fill(cr);
  }
}

void chapel(cairo_t* cr, const Theme& th, Random& rnd) {
  fill_vertical_gradient(cr, tint(hex(0xFFF7FA), th, 0.08), tint(hex(0xF5DCE6), th, 0.1), kH);
  // A tall window of light and an arch of roses.
  arch_window(cr, 244, 90, 280, 560, tint(hex(0xDDEFFC), th, 0.05), hex(0xE8C04E));
  glow(cr, 384, 380, 260);
  const Rgb rose = lighter(th.main, 0.35);
  for (int i = 0; i <= 24; ++i) {
    // Twenty-five steps, both ends included, follow the upper half of an ellipse: step 0 is at
    // (84, 520), step 12 at the top (384, 160) and step 24 at (684, 520). M_PI comes first in the
    // product, so the division by 24 is not an integer one.
    const double a = M_PI + M_PI * i / 24;
    const double x = 384 + std::cos(a) * 300, y = 520 + std::sin(a) * 360;
    set_colour(cr, hex(0x6FAE5A));
    cairo_arc(cr, x, y, 20, 0, 2 * M_PI);
    cairo_fill(cr);
    flower(cr, x + rnd.uniform(-8, 8), y + rnd.uniform(-8, 8), 12, i % 3 ? rose : hex(0xFFFFFF));
  }
  // These are the x positions of the arch's two ends, and the columns start at its end height of
  // 520. Moving or resizing the arch means changing them too.
  for (double x : {84.0, 684.0}) {
    set_colour(cr, hex(0x6FAE5A));
    cairo_rectangle(cr, x - 16, 520, 32, 260);
    cairo_fill(cr);
    for (int k = 0; k < 6; ++k) flower(cr, x, 540 + k * 42, 11, k % 2 ? rose : hex(0xFFFFFF));
  }
  set_colour(cr, tint(hex(0xF2E6DA), th, 0.05));
  // The columns reach down to 780. The floor is painted after them and hides the last 20, so they
  // end cleanly at 760.
  cairo_rectangle(cr, 0, 760, kW, kH - 760);
  cairo_fill(cr);
  // The aisle carpet, and petals on it.
  cairo_move_to(cr, 330, 760);
  cairo_line_to(cr, 438, 760);
  cairo_line_to(cr, 560, kH);
  cairo_line_to(cr, 208, kH);
  cairo_close_path(cr);
  set_colour(cr, tint(hex(0xC8385E), th, 0.2));
  cairo_fill(cr);
  for (int i = 0; i < 40; ++i) {
    set_colour(cr, i % 2 ? rose : hex(0xFFFFFF), 0.85);
    // Petals start at y 100, so many of them hang in the air and not only on the carpet.
    ellipse(cr, rnd.uniform(0, kW), rnd.uniform(100, kH), 5, 3);
    cairo_fill(cr);
  }
}

void candy(cairo_t* cr, const Theme& th, Random& rnd) {
  sky(cr, th, hex(0xBFE6FF), hex(0xFFE3F1), 760);
  cloud(cr, 100, 150, 60);
  cloud(cr, 520, 110, 70);
  hill(cr, 680, 40, 0.7, hex(0xF8B6D2));
  hill(cr, 740, 30, 2.2, hex(0xC9B6F2));
  // Lollipop trees.
  for (int i = 0; i < 5; ++i) {
    const double x = 50 + i * 165, top = 520 + (i % 2) * 60, r = 46;
    // The height works out so that every stick ends at 790, where the ground begins, whether its
    // top is at 520 or 580.
    cairo_rectangle(cr, x - 5, top, 10, 760 - top + 30);
    set_colour(cr, {1, 1, 1});
    cairo_fill(cr);
    cairo_arc(cr, x, top, r, 0, 2 * M_PI);
    set_colour(cr, bright_colour(1 + i * 2));
    cairo_fill(cr);
    set_colour(cr, {1, 1, 1}, 0.8);
    cairo_set_line_width(cr, 7);
    // Eleven points wind outwards through 8 radians. The last lies at 46 * 5 / 5.5 = 41.8 from the
    // centre, and half the line width brings that to 45.3, so the swirl stays on the sweet.
    for (double k = 0; k < 5.5; k += 0.5) {
      const double a = k * 1.6, rr = r * k / 5.5;
      // The fill before this cleared the path, so the first call has no current point and acts as
      // a move; no separate starting point is needed.
      cairo_line_to(cr, x + std::cos(a) * rr, top + std::sin(a) * rr);
    }
    cairo_stroke(cr);
  }
  set_colour(cr, hex(0xFFF1F6));
  cairo_rectangle(cr, 0, 790, kW, kH - 790);
  cairo_fill(cr);
  for (int i = 0; i < 40; ++i) {  // sprinkles
    set_colour(cr, bright_colour(1 + i % 12));
    // Half a turn covers every slant, because a sprinkle looks the same from either end.
    const double x = rnd.uniform(0, kW), y = rnd.uniform(800, kH), a = rnd.uniform(0, M_PI);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, x + std::cos(a) * 12, y + std::sin(a) * 12);
    cairo_set_line_width(cr, 5);
    // The round cap stays set for whatever is drawn afterwards, until draw_room_scene restores the
    // state.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
  }
  sparkles(cr, rnd, 30, kW, 700, {1, 1, 1});
}

void park(cairo_t* cr, const Theme& th, Random& rnd) {
  sky(cr, th, hex(0x8CCBF0), hex(0xEAF6FD), 700);
  // The town beyond the park.
  for (int i = 0; i < 9; ++i) {
    // The houses are 80 wide at steps of 88. Nine of them pass the right edge, where the clip cuts
    // the last one.
    const double x = i * 88, h = rnd.uniform(120, 260);
    // Dividing by 2.0 gives blends of 0, 0.5 and 1; an integer division would lose the middle one.
    set_colour(cr, tint(mix(hex(0xB8C4D6), hex(0xE9D6C6), (i % 3) / 2.0), th, 0.08));
    cairo_rectangle(cr, x, 700 - h, 80, h);
    cairo_fill(cr);
    set_colour(cr, hex(0xFFF6D8), 0.8);
    // Window rows begin above 680 and are 18 high, so they end before the lawn at 700 whatever
    // height was drawn. Each house has three columns, and the last ends 72 units in, inside its
    // 80.
    for (double wy = 700 - h + 20; wy < 680; wy += 36)
      for (double wx = x + 12; wx < x + 70; wx += 24) cairo_rectangle(cr, wx, wy, 12, 18);
    cairo_fill(cr);
  }
  set_colour(cr, tint(hex(0x8ACB6A), th));
  cairo_rectangle(cr, 0, 700, kW, kH - 700);
  cairo_fill(cr);
  tree(cr, 90, 780, 70, tint(hex(0x4E9A3E), th), hex(0x7A5232));
  tree(cr, 690, 770, 62, tint(hex(0x5DAE4B), th), hex(0x7A5232));
  // A path, a bench and a lamp.
  cairo_move_to(cr, 250, kH);
  cairo_curve_to(cr, 300, 850, 340, 760, 384, 700);
  cairo_line_to(cr, 410, 700);
  cairo_curve_to(cr, 420, 780, 480, 880, 540, kH);
  cairo_close_path(cr);
  set_colour(cr, hex(0xE7DCC8));
  cairo_fill(cr);
  set_colour(cr, hex(0x9A6A44));
  // Slats and legs go into one path and cross each other. The default winding rule fills the
  // crossings solid; the even-odd rule would leave holes there.
  for (int i = 0; i < 3; ++i) cairo_rectangle(cr, 560, 760 + i * 16, 150, 10);
  cairo_rectangle(cr, 570, 760, 10, 80);
  cairo_rectangle(cr, 690, 760, 10, 80);
  cairo_fill(cr);
  set_colour(cr, hex(0x3F4A55));
  cairo_rectangle(cr, 30, 560, 8, 260);
  cairo_fill(cr);
  cairo_arc(cr, 34, 555, 18, 0, 2 * M_PI);
  set_colour(cr, hex(0xFFF2B8));
  cairo_fill(cr);
  // Flowers keep to x 230 at most, so even the largest stays left of the path, whose edge meets
  // the bottom at 250.
  for (int i = 0; i < 25; ++i)
    flower(cr, rnd.uniform(0, 230), rnd.uniform(860, kH), rnd.uniform(6, 10),
           bright_colour(1 + i % 12));
}

void cosy(cairo_t* cr, const Theme& th, Random& rnd) {
  fill_vertical_gradient(cr, tint(hex(0xE9D3B8), th, 0.1), tint(hex(0xD8BC98), th, 0.1), 760);
  // Wallpaper sprigs.
  set_colour(cr, tint(hex(0xC9A77E), th, 0.1), 0.5);
  // Alternate rows are shifted by 40, half the spacing: the row at y 40 starts at x 20 and the row
  // at y 120 at x 60.
  for (double y = 40; y < 740; y += 80)
    for (double x = (static_cast<int>(y / 80) % 2) * 40 + 20; x < kW; x += 80) {
      heart(cr, x, y, 16);
      cairo_fill(cr);
    }
  // A window with falling snow.
  arch_window(cr, 70, 150, 180, 300, hex(0x9FB8D8), hex(0x8A5A3B));
  set_colour(cr, {1, 1, 1}, 0.9);
  for (int i = 0; i < 25; ++i) {
    // The limits repeat the window's own numbers, 10 inside its sides and its bottom and 50 below
    // its top. If the window moves, they have to move with it.
    cairo_arc(cr, rnd.uniform(80, 240), rnd.uniform(200, 440), rnd.uniform(2, 4), 0, 2 * M_PI);
    cairo_fill(cr);
  }
  // The fireplace.
  set_colour(cr, hex(0xB0624A));
  cairo_rectangle(cr, 430, 480, 300, 280);
  cairo_fill(cr);
  set_colour(cr, hex(0x8A4A38));
  cairo_rectangle(cr, 410, 460, 340, 30);
  cairo_fill(cr);
  set_colour(cr, hex(0x2B1D1A));
  rounded_rect(cr, 490, 560, 180, 200, 30);
  cairo_fill(cr);
  for (int i = 0; i < 3; ++i) {
    const double x = 540 + i * 40;
    // The three flames have bases 50 wide at steps of 40, so each overlaps the one before it. The
    // middle one is yellow and its tip is 20 lower than the others.
    cairo_move_to(cr, x - 25, 750);
    cairo_curve_to(cr, x - 30, 700, x, 680, x, 620 + (i % 2) * 20);
    cairo_curve_to(cr, x + 10, 680, x + 30, 700, x + 25, 750);
    cairo_close_path(cr);
    set_colour(cr, i == 1 ? hex(0xFFD25A) : hex(0xF28C28));
    cairo_fill(cr);
  }
  // Floorboards and a round rug.
  set_colour(cr, hex(0xA87B53));
  cairo_rectangle(cr, 0, 760, kW, kH - 760);
  cairo_fill(cr);
  set_colour(cr, hex(0x8A6140));
  cairo_set_line_width(cr, 3);
  for (double y = 790; y < kH; y += 40) {
    cairo_move_to(cr, 0, y);
    cairo_line_to(cr, kW, y);
  }
  cairo_stroke(cr);
  ellipse(cr, 384, 920, 300, 70);
  set_colour(cr, tint(hex(0xC85A5A), th, 0.3));
  cairo_fill(cr);
  // The smaller ellipse goes over the larger one, which leaves a border 70 wide at the sides and
  // 22 at the front and back.
  ellipse(cr, 384, 920, 230, 48);
  set_colour(cr, tint(hex(0xF1E6CF), th, 0.2));
  cairo_fill(cr);
}

void autumn(cairo_t* cr, const Theme& th, Random& rnd) {
  sky(cr, th, hex(0xF7C98B), hex(0xFCEBD2), 740);
  hill(cr, 690, 30, 0.9, tint(hex(0xD9A05B), th, 0.05));
  const std::array<Rgb, 4> leaves = {hex(0xE36A2E), hex(0xF2A93B), hex(0xC9442C), hex(0xB8862E)};
  // Sizes repeat every three trees and leaf colours every four. The odd trees stand at 775, and
  // the ground painted next from 760 covers their lowest part.
  for (int i = 0; i < 6; ++i)
    tree(cr, 20 + i * 150, 760 + (i % 2) * 15, 58 + (i % 3) * 8, leaves[i % 4], hex(0x6B4A32));
  set_colour(cr, tint(hex(0xC8904E), th, 0.05));
  cairo_rectangle(cr, 0, 760, kW, kH - 760);
  cairo_fill(cr);
  for (int i = 0; i < 80; ++i) {  // fallen and falling leaves
    cairo_save(cr);
    // The first 30 leaves are in the air between y 100 and 740; the other 50 lie on the ground
    // from 770 down. Each one moves and turns the axes, so the save and restore in the loop keep
    // these changes from adding up.
    cairo_translate(cr, rnd.uniform(0, kW), rnd.uniform(i < 30 ? 100 : 770, i < 30 ? 740 : kH));
    cairo_rotate(cr, rnd.uniform(0, M_PI));
    ellipse(cr, 0, 0, 10, 5);
    set_colour(cr, leaves[static_cast<std::size_t>(i) % 4]);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  for (double x : {120.0, 650.0}) {  // mushrooms
    set_colour(cr, hex(0xF4E9D8));
    cairo_rectangle(cr, x - 8, 880, 16, 30);
    cairo_fill(cr);
    // An upper half disc whose flat side sits 2 units below the top of the stalk, so no gap shows
    // between them.
    cairo_arc(cr, x, 882, 26, M_PI, 2 * M_PI);
    set_colour(cr, hex(0xD6402E));
    cairo_fill(cr);
  }
}

void winter(cairo_t* cr, const Theme& th, Random& rnd) {
  sky(cr, th, hex(0xA9C9EE), hex(0xEEF5FC), 740);
  hill(cr, 660, 40, 0.5, hex(0xF4F8FD));
  for (int i = 0; i < 7; ++i)
    pine(cr, 30 + i * 120, 760 + (i % 2) * 20, 220 + (i % 3) * 40, tint(hex(0x2F6B5A), th, 0.05));
  set_colour(cr, {1, 1, 1});
  for (int i = 0; i < 7; ++i) {  // snow on the branches
    // Repeats the position and height given to pine() and goes up three quarters of that height:
    // for i = 1 the foot is at 780 and the height is 260, so the snow lies at 780 - 195 = 585.
    // Both loops have to change together.
    ellipse(cr, 30 + i * 120, 760 + (i % 2) * 20 - (220 + (i % 3) * 40) * 0.75, 26, 8);
    cairo_fill(cr);
  }
  set_colour(cr, hex(0xFAFCFF));
  cairo_rectangle(cr, 0, 760, kW, kH - 760);
  cairo_fill(cr);
  // A snowman in the corner.
  for (const auto& b : std::array<std::array<double, 2>, 3>{{{900, 50}, {830, 36}, {780, 26}}}) {
    // The entries are centre height and radius, from the bottom ball up. Each overlaps the one
    // below, by 16 and then by 12, and its fill hides the outline underneath, so the order
    // matters.
    cairo_arc(cr, 110, b[0], b[1], 0, 2 * M_PI);
    set_colour(cr, {1, 1, 1});
    cairo_fill_preserve(cr);
    set_colour(cr, hex(0xC8D6E6));
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, 110, 782);
  cairo_line_to(cr, 140, 788);
  cairo_line_to(cr, 110, 792);
  set_colour(cr, hex(0xF28C28));
  cairo_fill(cr);
  set_colour(cr, tint(hex(0xC8383E), th, 0.2));
  // The scarf covers the neck, where the top two balls overlap between 794 and 806.
  cairo_rectangle(cr, 84, 800, 52, 10);
  cairo_fill(cr);
  // Painted last so that flakes also fall in front of the trees and the snowman.
  for (int i = 0; i < 120; ++i) {
    set_colour(cr, {1, 1, 1}, rnd.uniform(0.6, 1));
    cairo_arc(cr, rnd.uniform(0, kW), rnd.uniform(0, kH), rnd.uniform(2, 5), 0, 2 * M_PI);
    cairo_fill(cr);
  }
}

// [rooms] -----------------------------------------------------------------------------------------

using RoomPainter = void (*)(cairo_t*, const Theme&, Random&);

// Backgrounds 1..5 of each room, in thumbnail order; a row per princess of the registry.
constexpr std::array<RoomPainter, 5> kRoomScenes[] = {
    {ballroom, stage, garden, night, castle_day}, {orchard, beach, garden, night, castle_day},
    {chapel, garden, beach, night, castle_day},   {candy, ballroom, garden, night, castle_day},
    {park, beach, ballroom, night, castle_day},   {cosy, autumn, winter, night, castle_day},
};
// draw_room_scene picks a row by level - 1, so a room without a row would read past the end of the
// table.
static_assert(std::size(kRoomScenes) == dressup::kPrincesses.size(), "room_scenes: a row per room");

}  // namespace

// Paints at the context's current origin. The two axes are scaled separately, so a target that is
// not 3 to 4 stretches the picture. Scene 0 is the plain room and also works for level 0; the
// other scenes need a level from 1 up.
void draw_room_scene(cairo_t* cr, int level, int scene, double w, double h) {
  cairo_save(cr);
  cairo_scale(cr, w / kW, h / kH);
  // Several scenes draw past the frame on purpose. The clip is set after the scaling, so it
  // matches the requested size and keeps them off whatever lies around the picture.
  cairo_rectangle(cr, 0, 0, kW, kH);
  cairo_clip(cr);
  // The seed depends on room and scene but not on size, so a thumbnail and the full picture get
  // the same layout. Scene numbers below 16 cannot collide: room 1 scene 4 adds 20, room 2 scene 4
  // adds 36. The night scene shared by all rooms thus has a seed of its own in each.
  Random rnd(seed_of("room") + static_cast<std::uint64_t>(level * 16 + scene));
  const Theme& th = theme(level);
  // Scene 0 has to be taken out before the lookup, which counts from 1. Higher numbers wrap over
  // the five columns, so scene 6 shows scene 1's painter again, though with another seed.
  if (scene == 0)
    plain_room(cr, th, rnd);
  else
    kRoomScenes[static_cast<std::size_t>(level - 1)][static_cast<std::size_t>(scene - 1) % 5](
        cr, th, rnd);
  // Gives the caller back its scale and clip, and drops the colours, line widths and caps the
  // painters set.
  cairo_restore(cr);
}

}  // namespace assetgen
