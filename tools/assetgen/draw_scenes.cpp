// SPDX-License-Identifier: MIT
// The front screens' pictures, drawn in a 768 × 1024 frame (the landscape splash in 1024 × 768)
// and scaled to the requested size: title, princesses and scenery.
#include "tools/assetgen/draw_scenes.h"

#include <array>
#include <cmath>

#include "dressup/princesses.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw_features.h"
#include "tools/assetgen/draw_figures.h"
#include "tools/assetgen/palette.h"
#include "tools/assetgen/scenery.h"

namespace assetgen {
namespace {

// Paints the backdrop of each front screen at fixed coordinates, leaving the fit to the output
// size to one transform. draw_front_picture sets that scale, seeds one Random per scene and hands
// both to the painter the scene selects. Painters work back to front, so a later call covers an
// earlier one, and they share the title and, on the splashes, the row of princesses.
constexpr double kW = kPictureW, kH = kPictureH;

// [front] -----------------------------------------------------------------------------------------

void title(cairo_t* cr, double cx, double cy, double size) {
  const Theme& th = theme(0);
  outlined_text(cr, "Wardrova", cx, cy, size, {1, 1, 1}, th.main);
}

// Every princess of the registry small in a row, one in each room's colours.
void princess_row(cairo_t* cr, double x, double y, double w, double figure_h) {
  // Each princess gets an equal slot and fills 90% of it, with 5% left free on either side: a row
  // 720 wide with six princesses gives slots of 120 and figures up to 108 wide, starting 6 in.
  const double step = w / dressup::kPrincessCount;
  for (int p = 1; p <= dressup::kPrincessCount; ++p) {
    cairo_save(cr);
    // draw_dressed_figure fits its picture at the origin, so the origin moves to the slot; the
    // save and restore keep these shifts from adding up.
    cairo_translate(cr, x + (p - 1) * step + step * 0.05, y);
    draw_dressed_figure(cr, p, step * 0.9, figure_h);
    cairo_restore(cr);
  }
}

void splash_portrait(cairo_t* cr, Random& rnd) {
  const Theme& th = theme(0);
  fill_vertical_gradient(cr, th.main, kSplashPink, kH);
  sparkles(cr, rnd, 80, kW, kH, {1, 1, 1});
  title(cr, 384, 170, 120);
  // centred_text takes no colour and writes in the current source, so white is set again after the
  // title.
  set_colour(cr, {1, 1, 1});
  centred_text(cr, "Dress up six princesses", 384, 270, 38);
  princess_row(cr, 24, 330, 720, 360);
  glow(cr, 398, 788, 150);  // the play button stands here
}

void splash_landscape(cairo_t* cr, Random& rnd) {
  const Theme& th = theme(0);
  // The frame lies on its side here, so the gradient ends at 768 instead of kH.
  fill_vertical_gradient(cr, th.main, kSplashPink, 768);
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
    // Rooms 1 to 4 lend one dress each, items 1, 2, 1, 2; slots 46 wide every 50 units span 28 to
    // 224, inside the rail's 20 to 230.
    const Showcase show = showcase(1 + i, dressup::Category::Dress, 1 + i % 2);
    draw_fitted(cr, show.paint, show.frame, 28 + i * 50, 370, 46, 150);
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

void draw_front_picture(cairo_t* cr, Scene scene, double w, double h) {
  const bool landscape = scene == Scene::SplashLandscape;
  cairo_save(cr);
  // Width and height scale separately, so a target of other proportions stretches the picture. The
  // landscape frame swaps the two sides: 2048 × 1536 gives a factor of 2 both ways.
  cairo_scale(cr, w / (landscape ? kH : kW), h / (landscape ? kW : kH));
  // Adding the scene's value gives each scene its own sparkle pattern, repeated on every run.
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
