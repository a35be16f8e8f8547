// Thumbnails are tiles: the item drawn in its colour on a light card, framed in that colour, with
// the thumbnail's number in a badge. Everything else hands over to its painter.
#include "tools/assetgen/draw_asset.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw_features.h"
#include "tools/assetgen/draw_figures.h"
#include "tools/assetgen/draw_frame.h"
#include "tools/assetgen/draw_scenes.h"

namespace assetgen {
namespace {

using dressup::Category;

// Width over height of what a thumbnail shows.
double content_aspect(Category c) {
  if (c == Category::Background) return 0.75;
  if (c == Category::SkinColour) return 0.85;
  if (c == Category::Bracelet) return 2.0;  // the pair of bangles drawn larger than on the wrists
  const LayerSize ls = layer_size(c);
  return static_cast<double>(ls.half_w) / ls.half_h;
}

void thumbnail_content(cairo_t* cr, const Asset& a, double x, double y, double w, double h) {
  const double aspect = content_aspect(a.category);
  const double cw = std::min(w, h * aspect), ch = cw / aspect;
  cairo_save(cr);
  cairo_translate(cr, x + (w - cw) / 2, y + (h - ch) / 2);
  if (a.category == Category::Background) {
    rounded_rect(cr, 0, 0, cw, ch, cw * 0.08);
    cairo_clip(cr);
    draw_room_scene(cr, a.level, a.item, cw, ch);
  } else {
    const Rgb c =
        a.category == Category::SkinColour ? skin_tone(a.item) : item_colour(a.category, a.item);
    draw_feature(cr, a.category, c, cw, ch, a.item);
  }
  cairo_restore(cr);
}

void thumbnail(cairo_t* cr, const Asset& a) {
  const double w = a.width, h = a.height, m = std::max(2.0, std::min(w, h) * 0.04);
  const Rgb c = a.category == Category::SkinColour ? darker(skin_tone(a.item), 0.2)
                                                   : item_colour(a.category, a.item);
  const double radius = std::min(w, h) * 0.14;
  rounded_rect(cr, m, m, w - 2 * m, h - 2 * m, radius);
  set_colour(cr, lighter(c, 0.85));
  cairo_fill_preserve(cr);
  set_colour(cr, c);
  cairo_set_line_width(cr, m * 1.5);
  cairo_stroke(cr);
  const double pad = m * 3;
  thumbnail_content(cr, a, pad, pad, w - 2 * pad, h - 2 * pad);
  // The number in the bottom-right corner.
  const double r = std::min(w, h) * 0.15;
  const double bx = w - m - r * 1.05, by = h - m - r * 1.05;
  cairo_arc(cr, bx, by, r, 0, 2 * M_PI);
  set_colour(cr, darker(c, 0.35));
  cairo_fill_preserve(cr);
  set_colour(cr, {1, 1, 1});
  cairo_set_line_width(cr, std::max(1.0, r * 0.12));
  cairo_stroke(cr);
  centred_text(cr, std::to_string(a.number), bx, by, r * 1.2, true, r * 1.6);
}

void none_icon(cairo_t* cr, const Asset& a) {
  const double s = std::min(a.width, a.height), c = s / 2, r = s / 2 - s * 0.1;
  cairo_arc(cr, c, c, r, 0, 2 * M_PI);
  set_colour(cr, {1, 1, 1}, 0.9);
  cairo_fill_preserve(cr);
  set_colour(cr, hex(0xD9534F));
  cairo_set_line_width(cr, s * 0.1);
  cairo_stroke(cr);
  const double d = r * std::sqrt(0.5);
  cairo_move_to(cr, c - d, c - d);
  cairo_line_to(cr, c + d, c + d);
  cairo_stroke(cr);
}

void frame_asset(cairo_t* cr, const Asset& a) {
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

}  // namespace

cairo_surface_t* render_asset(const Asset& a) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, a.width, a.height);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  cairo_t* cr = cairo_create(s);
  switch (a.kind) {
    case AssetKind::Frame:
      frame_asset(cr, a);
      break;
    case AssetKind::Thumbnail:
      thumbnail(cr, a);
      break;
    case AssetKind::Layer:
      draw_feature(cr, a.category, item_colour(a.category, a.item), a.width, a.height, a.item);
      break;
    case AssetKind::Body:
      if (a.view == View::Half)
        draw_half_body(cr, a.level, skin_tone(a.item), a.width, a.height);
      else
        draw_full_body(cr, a.level, skin_tone(a.item), a.width, a.height);
      break;
    case AssetKind::RoomPicture:
      draw_room_scene(cr, a.level, a.item, a.width, a.height);
      break;
    case AssetKind::NoneIcon:
      none_icon(cr, a);
      break;
    case AssetKind::Blank:
      break;
  }
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

}  // namespace assetgen
