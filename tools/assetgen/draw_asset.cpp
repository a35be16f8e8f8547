// SPDX-License-Identifier: MIT
// Thumbnails are soft tiles with the item itself drawn on them; layers and bodies are drawings of
// design space cut around their sprite's place. Everything else hands over to its painter.
#include "tools/assetgen/draw_asset.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/design_canvas.h"
#include "tools/assetgen/draw_body.h"
#include "tools/assetgen/draw_features.h"
#include "tools/assetgen/draw_figures.h"
#include "tools/assetgen/draw_frame.h"
#include "tools/assetgen/draw_scenes.h"
#include "tools/assetgen/room_scenes.h"

namespace assetgen {
namespace {

using dressup::Category;

// The soft tile behind a thumbnail: a pale card tinted by the item's colour, a gentle border.
void tile(cairo_t* cr, double w, double h, Rgb c) {
  // On a 100 x 100 tile m is 5 and the radius 18; the floor of 2 keeps a margin on tiny ones.
  const double m = std::max(2.0, std::min(w, h) * 0.05), radius = std::min(w, h) * 0.18;
  // The shadow is the card's own shape moved down by half the margin, painted first so that only
  // its lower edge shows.
  rounded_rect(cr, m, m + m * 0.5, w - 2 * m, h - 2 * m, radius);
  set_colour(cr, {0, 0, 0}, 0.12);
  cairo_fill(cr);
  rounded_rect(cr, m, m, w - 2 * m, h - 2 * m, radius);
  cairo_pattern_t* p = cairo_pattern_create_linear(0, m, 0, h - m);
  const Rgb top = lighter(c, 0.9), bottom = lighter(c, 0.72);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set_colour(cr, lighter(c, 0.35));
  // The border is centred on the card's edge, so with m = 5 it reaches 2.25 outwards and stays
  // inside the margin.
  cairo_set_line_width(cr, m * 0.9);
  cairo_stroke(cr);
}

void thumbnail(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height;
  const Rgb c = a.category == Category::Background ? theme(a.level).main
                                                   : wardrobe_colour(a.level, a.category, a.item);
  tile(cr, w, h, a.category == Category::SkinColour ? darker(c, 0.15) : c);
  const double pad = std::max(4.0, std::min(w, h) * 0.13);
  if (a.category == Category::Background) {
    // Fits a 3:4 portrait into the padded area: at 100 x 100, pad is 13, so cw = min(74, 55.5) =
    // 55.5 and ch = 74.
    const double cw = std::min(w - 2 * pad, (h - 2 * pad) * 0.75), ch = cw / 0.75;
    cairo_save(cr);
    cairo_translate(cr, (w - cw) / 2, (h - ch) / 2);
    rounded_rect(cr, 0, 0, cw, ch, cw * 0.1);
    // The clip rounds the scene's corners; the restore below removes it together with the
    // translation.
    cairo_clip(cr);
    draw_room_scene(cr, a.level, a.item, cw, ch);
    cairo_restore(cr);
    return;
  }
  const Showcase show = showcase(a.level, a.category, a.item);
  draw_fitted(cr, show.paint, show.frame, pad, pad, w - 2 * pad, h - 2 * pad);
}

void none_icon(cairo_t* cr, const Asset& a) {
  // The ring's centre line has a radius of 0.4 of the short side; half the pen's 0.1 brings its
  // outer edge to 0.45, inside the image.
  const double s = std::min(a.width, a.height), c = s / 2, r = s / 2 - s * 0.1;
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  set_colour(cr, {1, 1, 1}, 0.9);
  cairo_fill_preserve(cr);
  set_colour(cr, hex(0xD9534F));
  cairo_set_line_width(cr, s * 0.1);
  cairo_stroke(cr);
  // At 45 degrees a point on the ring is r * sqrt(0.5) away on both axes, so the slash starts and
  // ends on the ring.
  const double d = r * std::sqrt(0.5);
  cairo_move_to(cr, c - d, c - d);
  cairo_line_to(cr, c + d, c + d);
  cairo_stroke(cr);
}

void frame_asset(cairo_t* cr, const Asset& a) {
  // Assets of kind Frame must carry a.frame; the other kinds never reach this dereference.
  const FrameAsset& f = *a.frame;
  switch (f.kind) {
    case FrameKind::Picture:
      draw_front_picture(cr, f.scene, f.width, f.height);
      break;
    case FrameKind::Card:
      draw_card(cr, f.level, f.width, f.height);
      break;
    case FrameKind::Artwork:
      draw_artwork(cr, f.width, f.height);
      break;
    default:
      draw_frame_piece(cr, f);
      break;
  }
}

void paint_asset(cairo_t* cr, const Asset& a) {
  switch (a.kind) {
    case AssetKind::Frame:
      frame_asset(cr, a);
      break;
    case AssetKind::Thumbnail:
      thumbnail(cr, a);
      break;
    case AssetKind::Layer: {
      const Look look = make_look(a.level, a.view);
      // Capturing look by reference works because draw_cut calls the painter before it returns.
      draw_cut(cr, [&](cairo_t* g) { paint_feature(g, look, a.category, a.item); }, a.place,
               {a.width, a.height});
      break;
    }
    case AssetKind::Body: {
      const Look look = make_look(a.level, a.view);
      const Rgb skin = skin_of(a.level, a.item);
      draw_cut(cr, [&](cairo_t* g) { paint_body(g, look, skin); }, a.place, {a.width, a.height});
      break;
    }
    case AssetKind::RoomPicture:
      draw_room_scene(cr, a.level, a.item, a.width, a.height);
      break;
    case AssetKind::NoneIcon:
      none_icon(cr, a);
      break;
    // Nothing is drawn, so the image stays as clear as painted_image made it.
    case AssetKind::Blank:
      break;
  }
}

}  // namespace

cairo_surface_t* render_asset(const Asset& a) {
  return painted_image(a.width, a.height, [&a](cairo_t* cr) { paint_asset(cr, a); });
}

}  // namespace assetgen
