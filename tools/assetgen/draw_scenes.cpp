// Every scene is drawn in a 768 × 1024 frame (the landscape splash in 1024 × 768) and scaled to the
// requested size, so a thumbnail is the same picture as the background it selects. Image y runs
// downwards: a design point (x, y) of the game sits at image (x, 1024 - y).
//
// Sections: [parts] shared scenery; [rooms] the five backgrounds and the plain room; [front].
#include "tools/assetgen/draw_scenes.h"

#include <array>
#include <cmath>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw_features.h"
#include "tools/assetgen/draw_figures.h"
#include "tools/assetgen/palette.h"

namespace assetgen {
namespace {

constexpr double kW = 768, kH = 1024;

// A colour of the scenery, nudged towards the room's own colour.
Rgb tint(Rgb c, const Theme& th, double t = 0.15) {
  return mix(c, th.main, t);
}

// [parts] -----------------------------------------------------------------------------------------

void sparkles(cairo_t* cr, Random& rnd, int count, double w, double h, Rgb c) {
  for (int i = 0; i < count; ++i) {
    set_colour(cr, c, rnd.uniform(0.4, 0.9));
    star(cr, rnd.uniform(0, w), rnd.uniform(0, h), rnd.uniform(3, 9), 1.5, 4);
    cairo_fill(cr);
  }
}

void floor_band(cairo_t* cr, double top, Rgb a, Rgb b, double tile) {
  for (double y = top; y < kH; y += tile)
    for (double x = 0; x < kW; x += tile) {
      const bool odd = (static_cast<int>((x / tile) + (y - top) / tile) % 2) == 1;
      set_colour(cr, odd ? a : b);
      cairo_rectangle(cr, x, y, tile, tile);
      cairo_fill(cr);
    }
}

void arch_window(cairo_t* cr, double x, double y, double w, double h, Rgb sky, Rgb frame) {
  cairo_move_to(cr, x, y + h);
  cairo_line_to(cr, x, y + w / 2);
  cairo_arc(cr, x + w / 2, y + w / 2, w / 2, M_PI, 2 * M_PI);
  cairo_line_to(cr, x + w, y + h);
  cairo_close_path(cr);
  set_colour(cr, sky);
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
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + c[0] * s, y + c[1] * s, c[2] * s, 0, 2 * M_PI);
  }
  cairo_fill(cr);
}

void hill(cairo_t* cr, double y, double amp, double phase, Rgb c) {
  cairo_move_to(cr, 0, kH);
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
    cairo_arc(cr, x + r * std::cos(a), y + r * std::sin(a), r * 0.8, 0, 2 * M_PI);
  }
  set_colour(cr, petal);
  cairo_fill(cr);
  cairo_arc(cr, x, y, r * 0.6, 0, 2 * M_PI);
  set_colour(cr, hex(0xF6D55C));
  cairo_fill(cr);
}

void castle(cairo_t* cr, double base, Rgb c, Rgb window) {
  const std::array<std::array<double, 3>, 5> towers = {
      {{150, 90, 300}, {260, 120, 220}, {384, 150, 360}, {508, 120, 220}, {618, 90, 300}}};
  set_colour(cr, c);
  cairo_rectangle(cr, 150, base - 180, 468, 180);
  cairo_fill(cr);
  for (const auto& t : towers) {
    const double x = t[0] - t[1] / 2, top = base - t[2];
    cairo_rectangle(cr, x, top, t[1], t[2]);
    cairo_move_to(cr, x - 12, top);
    cairo_line_to(cr, t[0], top - t[1] * 0.9);
    cairo_line_to(cr, x + t[1] + 12, top);
    cairo_close_path(cr);
    set_colour(cr, c);
    cairo_fill(cr);
    set_colour(cr, window);
    rounded_rect(cr, t[0] - 12, top + 40, 24, 40, 12);
    cairo_fill(cr);
  }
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
    cairo_rectangle(cr, x0 + i * fw, 0, fw + 1, kH);
    cairo_fill(cr);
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

// [rooms] -----------------------------------------------------------------------------------------

void plain_room(cairo_t* cr, const Theme& th, Random&) {
  fill_vertical_gradient(cr, th.light, lighter(th.main, 0.6), kH);
  set_colour(cr, {1, 1, 1}, 0.35);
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
    flower(cr, x, y, rnd.uniform(8, 16), item_colour(dressup::Category::Dress, 1 + i % 12));
  }
}

void night(cairo_t* cr, const Theme& th, Random& rnd) {
  fill_vertical_gradient(cr, tint(hex(0x141A46), th, 0.2), tint(hex(0x4B3A8C), th, 0.2), kH);
  for (int i = 0; i < 120; ++i) {
    set_colour(cr, {1, 1, 0.9}, rnd.uniform(0.4, 1));
    cairo_arc(cr, rnd.uniform(0, kW), rnd.uniform(0, 650), rnd.uniform(1, 3), 0, 2 * M_PI);
    cairo_fill(cr);
  }
  cairo_arc(cr, 600, 150, 70, 0, 2 * M_PI);
  set_colour(cr, hex(0xFFF2B8));
  cairo_fill(cr);
  cairo_arc(cr, 630, 130, 62, 0, 2 * M_PI);
  set_colour(cr, tint(hex(0x1C2356), th, 0.2));
  cairo_fill(cr);
  castle(cr, 820, tint(hex(0x2A2450), th, 0.2), hex(0xFFD66B));
  hill(cr, 820, 20, 1.0, tint(hex(0x1F3A3A), th, 0.2));
}

void seaside(cairo_t* cr, const Theme& th, Random& rnd) {
  fill_vertical_gradient(cr, tint(hex(0xFFC3A0), th), tint(hex(0xFFE9C7), th), 560);
  cairo_arc(cr, 384, 540, 110, M_PI, 2 * M_PI);
  set_colour(cr, hex(0xFF9E6B));
  cairo_fill(cr);
  set_colour(cr, tint(hex(0x3FA7C9), th));
  cairo_rectangle(cr, 0, 540, kW, 260);
  cairo_fill(cr);
  set_colour(cr, {1, 1, 1}, 0.6);
  cairo_set_line_width(cr, 4);
  for (double y = 570; y < 790; y += 40) {
    for (double x = rnd.uniform(-60, 0); x < kW; x += 120) {
      cairo_move_to(cr, x, y);
      cairo_curve_to(cr, x + 20, y - 12, x + 40, y - 12, x + 60, y);
    }
  }
  cairo_stroke(cr);
  hill(cr, 810, 14, 0.3, tint(hex(0xF3D9A4), th));
  for (int i = 0; i < 12; ++i) {
    set_colour(cr, item_colour(dressup::Category::Earring, i + 1));
    star(cr, rnd.uniform(20, kW - 20), rnd.uniform(860, kH - 20), 14, 6, 5);
    cairo_fill(cr);
  }
}

void stage(cairo_t* cr, const Theme& th, Random&) {
  fill_vertical_gradient(cr, hex(0x2A1B3D), hex(0x4A2E5C), kH);
  spotlight(cr, 384, 0, 840, 260);
  curtain(cr, 0, 170, tint(hex(0xB3123A), th, 0.3));
  curtain(cr, 598, kW, tint(hex(0xB3123A), th, 0.3));
  set_colour(cr, tint(hex(0x8E0E2E), th, 0.3));
  for (int i = 0; i < 8; ++i) {
    cairo_arc(cr, 48 + i * 96, 40, 56, 0, M_PI);
    cairo_fill(cr);
  }
  cairo_rectangle(cr, 0, 0, kW, 40);
  cairo_fill(cr);
  set_colour(cr, hex(0x8A5A3B));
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

using RoomPainter = void (*)(cairo_t*, const Theme&, Random&);
constexpr std::array<RoomPainter, 6> kRooms = {plain_room, ballroom, garden, night, seaside, stage};

// [front] -----------------------------------------------------------------------------------------

void title(cairo_t* cr, double cx, double cy, double size) {
  const Theme& th = theme(0);
  outlined_text(cr, "Wardrova", cx, cy, size, {1, 1, 1}, th.main);
}

// Six small princesses in a row, one in each room's colours.
void princess_row(cairo_t* cr, double x, double y, double w, double figure_h) {
  const double step = w / 6;
  for (int p = 1; p <= 6; ++p) {
    cairo_save(cr);
    cairo_translate(cr, x + (p - 1) * step + step * 0.05, y);
    draw_dressed_figure(cr, p, step * 0.9, figure_h);
    cairo_restore(cr);
  }
}

void glow(cairo_t* cr, double cx, double cy, double r) {
  cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0);
  cairo_set_source(cr, p);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
}

void splash_portrait(cairo_t* cr, Random& rnd) {
  const Theme& th = theme(0);
  fill_vertical_gradient(cr, th.main, hex(0xF6A9C8), kH);
  sparkles(cr, rnd, 80, kW, kH, {1, 1, 1});
  title(cr, 384, 170, 120);
  set_colour(cr, {1, 1, 1});
  centred_text(cr, "Dress up six princesses", 384, 270, 38);
  princess_row(cr, 24, 330, 720, 360);
  glow(cr, 398, 788, 150);  // the play button stands here
}

void splash_landscape(cairo_t* cr, Random& rnd) {
  const Theme& th = theme(0);
  fill_vertical_gradient(cr, th.main, hex(0xF6A9C8), 768);
  sparkles(cr, rnd, 90, 1024, 768, {1, 1, 1});
  title(cr, 512, 120, 110);
  set_colour(cr, {1, 1, 1});
  centred_text(cr, "Dress up six princesses", 512, 210, 36);
  princess_row(cr, 60, 250, 904, 300);
  glow(cr, 538, 565, 140);  // the play button stands here
}

void main_menu(cairo_t* cr, Random& rnd) {
  const Theme& th = theme(0);
  fill_vertical_gradient(cr, th.light, hex(0xF9D9E8), kH);
  for (int i = 0; i < 3; ++i)
    arch_window(cr, 250 + i * 170, 180, 130, 360, hex(0xD6ECFA), lighter(th.main, 0.3));
  set_colour(cr, lighter(th.main, 0.55));
  cairo_rectangle(cr, 0, 780, kW, kH - 780);
  cairo_fill(cr);
  // A clothes rail on the left, under the settings buttons.
  set_colour(cr, hex(0xB08A5A));
  cairo_set_line_width(cr, 8);
  cairo_move_to(cr, 20, 360);
  cairo_line_to(cr, 230, 360);
  cairo_stroke(cr);
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_translate(cr, 28 + i * 50, 370);
    draw_feature(cr, dressup::Category::Dress, item_colour(dressup::Category::Dress, i + 1), 46,
                 150, i + 1);
    cairo_restore(cr);
  }
  title(cr, 470, 100, 96);
  sparkles(cr, rnd, 40, kW, 700, th.accent);
}

void carousel(cairo_t* cr, Random& rnd) {
  const Theme& th = theme(0);
  fill_vertical_gradient(cr, hex(0x3B2A6B), th.main, kH);
  spotlight(cr, 384, 0, 900, 300);
  curtain(cr, 0, 120, hex(0x9C1F4A));
  curtain(cr, 648, kW, hex(0x9C1F4A));
  sparkles(cr, rnd, 60, kW, kH, th.accent);
  outlined_text(cr, "Choose your princess", 430, 80, 44, {1, 1, 1}, th.main, 440);
}

}  // namespace

void draw_room_scene(cairo_t* cr, int level, int scene, double w, double h) {
  cairo_save(cr);
  cairo_scale(cr, w / kW, h / kH);
  cairo_rectangle(cr, 0, 0, kW, kH);
  cairo_clip(cr);
  Random rnd(seed_of("room") + static_cast<std::uint64_t>(level * 16 + scene));
  const std::size_t i = scene == 0 ? 0 : 1 + static_cast<std::size_t>((scene - 1) % 5);
  kRooms[i](cr, theme(level), rnd);
  cairo_restore(cr);
}

void draw_front_picture(cairo_t* cr, Scene scene, double w, double h) {
  const bool landscape = scene == Scene::SplashLandscape;
  cairo_save(cr);
  cairo_scale(cr, w / (landscape ? kH : kW), h / (landscape ? kW : kH));
  Random rnd(seed_of("front") + static_cast<std::uint64_t>(scene));
  switch (scene) {
    case Scene::SplashPortrait:
      splash_portrait(cr, rnd);
      break;
    case Scene::SplashLandscape:
      splash_landscape(cr, rnd);
      break;
    case Scene::MainMenu:
      main_menu(cr, rnd);
      break;
    case Scene::Carousel:
      carousel(cr, rnd);
      break;
    case Scene::None:
      break;
  }
  cairo_restore(cr);
}

}  // namespace assetgen
