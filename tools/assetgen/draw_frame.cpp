// SPDX-License-Identifier: MIT
// Buttons are a filled disc or pill in the room's colour with a white icon and word on it, a white
// rim and a soft shadow, all inside the image so nothing is cut off.
#include "tools/assetgen/draw_frame.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw_features.h"
#include "tools/assetgen/draw_icons.h"
#include "tools/assetgen/palette.h"
#include "tools/assetgen/room_scenes.h"

namespace assetgen {
namespace {

using dressup::Category;

// The word on each category's button, in the order of `Category`.
constexpr std::array<const char*, dressup::kCategoryCount> kCategoryWords = {
    "Eyes", "Lipstick", "Lashes", "Brows", "Shadow",  "Earrings", "Necklace", "Hair",
    "Skin", "Dress",    "Top",    "Skirt", "Sweater", "Bracelet", "Shoes",    "Scene",
};

constexpr Rgb kWhite{1, 1, 1};

// A shape filled with a top-lit gradient of `c`, a white rim and a shadow below it.
void button_body(cairo_t* cr, double x, double y, double w, double h, double radius, Rgb c) {
  // The shadow ends at y + h - 1 and the body at y + h - 5, so four units of shadow show below the
  // button and none leave its box.
  rounded_rect(cr, x + 2, y + 5, w - 4, h - 6, radius);
  set_colour(cr, {0, 0, 0}, 0.22);
  cairo_fill(cr);
  rounded_rect(cr, x + 2, y + 2, w - 4, h - 7, radius);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
  const Rgb top = lighter(c, 0.3), bottom = darker(c, 0.1);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_colour(cr, kWhite, 0.9);
  // The rim is 4.5% of the shorter side but at least 2: a side of 100 gives 4.5, while a side of
  // 40 would give 1.8 and gets 2.
  cairo_set_line_width(cr, std::max(2.0, std::min(w, h) * 0.045));
  cairo_stroke(cr);
}

void round_button(cairo_t* cr, const FrameAsset& f) {
  // Only the width is read, so the caller must pass a square asset; draw_frame_piece sends others
  // to pill_button.
  const double s = f.width;
  const Theme& th = theme(f.level);
  button_body(cr, 0, 0, s, s, s / 2, th.main);
  // With a word the icon is smaller and sits higher to make room; without one it grows and moves
  // towards the middle.
  if (f.label) {
    draw_icon(cr, f.icon, s / 2, s * 0.4, s * 0.42, kWhite);
    set_colour(cr, kWhite);
    centred_text(cr, f.label, s / 2, s * 0.74, s * 0.17, true, s * 0.6);
  } else {
    draw_icon(cr, f.icon, s / 2, s * 0.47, s * 0.55, kWhite);
  }
}

// Icon on the left, word on the right.
void pill_button(cairo_t* cr, const FrameAsset& f, Rgb c) {
  const double w = f.width, h = f.height;
  button_body(cr, 0, 0, w, h, h / 2, c);
  draw_icon(cr, f.icon, h * 0.44, h * 0.46, h * 0.46, kWhite);
  if (f.label) {
    set_colour(cr, kWhite);
    // The word is centred in what the icon leaves free, not in the whole pill. For 200 by 60 that
    // is 44.4 to 188, so its centre is 116.2 and its width limit 143.6.
    const double left = h * 0.74, right = w - h * 0.2;
    centred_text(cr, f.label, (left + right) / 2, h * 0.46, h * 0.3, true, right - left);
  }
}

void category_button(cairo_t* cr, const FrameAsset& f) {
  const double w = f.width, h = f.height;
  const Theme& th = theme(f.level);
  button_body(cr, 0, 0, w, h, std::min(w, h) * 0.3, th.main);
  // The table is indexed by the category's position, so its order must follow the enum. Fewer
  // words than categories would still compile and leave null pointers at the end.
  const char* word = kCategoryWords[dressup::index_of(f.category)];
  set_colour(cr, kWhite);
  if (w > h * 1.6) {  // level1's low buttons: pictogram left, word right
    const double r = h * 0.36;
    // The disc starts 10 from the left edge and the word 6 after the disc. With h = 100, r is 36,
    // the disc spans 10 to 82 and the word starts at 88.
    draw_pictogram(cr, f.category, f.level, r + 10, h * 0.46, r);
    set_colour(cr, kWhite);
    const double left = 2 * r + 16;
    centred_text(cr, word, (left + w - 8) / 2, h * 0.46, h * 0.26, true, w - 8 - left);
  } else {  // the menus' taller buttons: pictogram above the word
    // The disc covers 0.09 to 0.63 of the height, which leaves the lower third to the word centred
    // at 0.78.
    const double r = h * 0.27;
    draw_pictogram(cr, f.category, f.level, w / 2, h * 0.36, r);
    set_colour(cr, kWhite);
    centred_text(cr, word, w / 2, h * 0.78, h * 0.19, true, w - 16);
  }
}

void ring(cairo_t* cr, const FrameAsset& f) {
  // The radius comes to 0.42 of the side. The largest star adds 0.07, so it reaches 0.49 and stays
  // inside the image, whose half is 0.5, at whatever angle the ring is turned.
  const double s = f.width, c = s / 2, r = s / 2 - s * 0.08, t = s * 0.07;
  const Theme& th = theme(0);
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  set_colour(cr, lighter(th.accent, 0.2));
  cairo_set_line_width(cr, t);
  cairo_stroke(cr);
  // A thin highlight inside the band: it covers r - 0.375t to r - 0.125t, while the band itself
  // spans half of t either side of r.
  cairo_arc(cr, c, c, r - t * 0.25, 0, 2 * M_PI);
  set_colour(cr, kWhite, 0.7);
  cairo_set_line_width(cr, t * 0.25);
  cairo_stroke(cr);
  // Stars round the ring, one larger, so that its turning shows.
  const int stars = 12;
  for (int i = 0; i < stars; ++i) {
    const double a = 2 * M_PI * i / stars;
    const double size = i == 0 ? s * 0.07 : s * 0.04;
    star(cr, c + r * std::cos(a), c + r * std::sin(a), size, size * 0.45, 5);
    set_colour(cr, i == 0 ? th.main : kWhite);
    cairo_fill(cr);
  }
}

void strip(cairo_t* cr, const FrameAsset& f) {
  const double w = f.width, h = f.height;
  const Theme& th = theme(f.level);
  rounded_rect(cr, 4, 4, w - 8, h - 8, 28);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, w, 0);
  const Rgb edge = darker(th.main, 0.25), mid = lighter(th.main, 0.2);
  cairo_pattern_add_color_stop_rgba(p, 0, edge.r, edge.g, edge.b, 0.92);
  cairo_pattern_add_color_stop_rgba(p, 0.5, mid.r, mid.g, mid.b, 0.92);
  cairo_pattern_add_color_stop_rgba(p, 1, edge.r, edge.g, edge.b, 0.92);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_colour(cr, th.accent);
  cairo_set_line_width(cr, 6);
  cairo_stroke(cr);
  set_colour(cr, kWhite, 0.25);
  // The stars stop short of the lower end: a strip 200 high gets them at 40, 84 and 128, and 172
  // is already past the limit of 170.
  for (double y = 40; y < h - 30; y += 44) {
    star(cr, w / 2, y, 8, 3, 4);
    cairo_fill(cr);
  }
}

void side_panel(cairo_t* cr, const FrameAsset& f) {
  const double w = f.width, h = f.height;
  const Theme& th = theme(f.level);
  // The shadow box lies 2 to the right of the panel's box and 6 below it, so it shows along those
  // two sides.
  rounded_rect(cr, 6, 10, w - 10, h - 12, 30);
  set_colour(cr, {0, 0, 0}, 0.2);
  cairo_fill(cr);
  rounded_rect(cr, 4, 4, w - 10, h - 12, 30);
  set_colour(cr, lighter(th.light, 0.3), 0.96);
  cairo_fill_preserve(cr);
  set_colour(cr, th.main);
  cairo_set_line_width(cr, 8);
  cairo_stroke(cr);
  rounded_rect(cr, 18, 18, w - 38, h - 40, 20);
  const double dash[] = {10, 8};
  cairo_set_dash(cr, dash, 2, 0);
  set_colour(cr, th.accent);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // The dash pattern belongs to the context and is not used up by the stroke, so later lines would
  // be dashed too if it stayed set.
  cairo_set_dash(cr, nullptr, 0, 0);
}

}  // namespace

// The arc joins on to any path still open in `cr`, so callers must have filled or cleared theirs.
// The clip and any transform end with the restore.
void draw_pictogram(cairo_t* cr, Category c, int level, double cx, double cy, double r) {
  cairo_save(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
  set_colour(cr, kWhite);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  if (c == Category::Background) {
    // The scene is drawn 2r wide and 2.67r high, centred on the disc, so the clip shows its middle
    // and hides strips at the top and bottom.
    cairo_translate(cr, cx - r, cy - r * 1.33);
    draw_room_scene(cr, level, 3, r * 2, r * 2.67);
  } else {
    // The room's first item of the category, as large as fits inside the disc.
    const Showcase show = showcase(level, c, 1);
    // With r = 40 the square is 58 wide and its corners lie 41 from the centre, just past the rim,
    // where the clip trims them.
    const double side = r * 1.45;
    draw_fitted(cr, show.paint, show.frame, cx - side / 2, cy - side / 2, side, side);
  }
  cairo_restore(cr);
}

void draw_frame_piece(cairo_t* cr, const FrameAsset& f) {
  switch (f.kind) {
    case FrameKind::Button:
      // The shape follows from the size alone: equal sides make a disc, anything else a pill.
      if (f.width == f.height)
        round_button(cr, f);
      else
        pill_button(cr, f, theme(f.level).main);
      break;
    case FrameKind::ViewSwitch:
      // A view switch is a pill even when it is square, and darker than the room's other buttons
      // so that it stands apart.
      pill_button(cr, f, darker(theme(f.level).main, 0.15));
      break;
    case FrameKind::CategoryButton:
      category_button(cr, f);
      break;
    case FrameKind::Ring:
      ring(cr, f);
      break;
    case FrameKind::Strip:
      strip(cr, f);
      break;
    case FrameKind::SidePanel:
      side_panel(cr, f);
      break;
    // These kinds stop a debug build. With assertions off they draw nothing and leave the image as
    // it was.
    case FrameKind::Picture:
    case FrameKind::Card:
    case FrameKind::Artwork:
    case FrameKind::Sound:
      assert(false && "draw_frame: pictures, cards and sounds have their own painters");
      break;
  }
}

}  // namespace assetgen
