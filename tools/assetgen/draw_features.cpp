// SPDX-License-Identifier: MIT
// One painter per category, chosen by a switch over the category; each takes its colour from the
// princess's style and its shape from the item number. Showcases reuse the same painters, with a
// faint ghost of the eye or head where an item alone would not read.
#include "tools/assetgen/draw_features.h"

#include <algorithm>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw_body.h"
#include "tools/assetgen/draw_clothes.h"
#include "tools/assetgen/draw_face.h"
#include "tools/assetgen/draw_hair.h"
#include "tools/assetgen/draw_jewellery.h"
#include "tools/assetgen/paint_kit.h"
#include "tools/assetgen/room_tables.h"

namespace assetgen {
namespace {

using dressup::Category;

// Faint eyes under lashes or shadow shown on their own.
void ghost_eyes(cairo_t* cr, const Look& look) {
  cairo_new_path(cr);
  for (int side = 0; side < 2; ++side) eye_path(cr, look, side);
  set_colour(cr, {1, 1, 1}, 0.9);
  cairo_fill_preserve(cr);
  set_colour(cr, hex(0x9A8A90), 0.6);
  cairo_set_line_width(cr, 1.5 * look.s());
  cairo_stroke(cr);
}

// A faint head and shoulders under a hairstyle shown on its own.
void ghost_head(cairo_t* cr, const Look& look) {
  const Figure& f = look.fig;
  const Rgb skin = lighter(skin_of(look.level, 1), 0.35);
  cairo_new_path(cr);
  face_path(cr, look);
  set_colour(cr, skin);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_rectangle(cr, f.cx - f.neck_rx, f.shoulder_y, 2 * f.neck_rx, f.chin_y - f.shoulder_y + 10);
  cairo_fill(cr);
}

}  // namespace

void paint_feature(cairo_t* cr, const Look& look, Category c, int item, int sides) {
  const Rgb colour = wardrobe_colour(look.level, c, item);
  cairo_save(cr);
  cairo_new_path(cr);
  switch (c) {
    case Category::EyeColour:
      paint_eyes(cr, look, colour, item);
      break;
    case Category::Lipstick:
      paint_lips(cr, look, colour, item);
      break;
    case Category::Eyelash:
      paint_lashes(cr, look, colour, item);
      break;
    case Category::Eyebrow:
      paint_brows(cr, look, colour, item);
      break;
    case Category::Eyeshadow:
      paint_shadow(cr, look, colour, item);
      break;
    case Category::Earring:
      paint_earrings(cr, look, colour, item, sides);
      break;
    case Category::Necklace:
      paint_necklace(cr, look, colour, item);
      break;
    case Category::Hair:
      paint_hair(cr, look, hair_style_of(look.level, item), colour);
      break;
    case Category::Dress:
      paint_dress(cr, look, colour, item);
      break;
    case Category::Top:
      paint_top(cr, look, colour, item, full_length_top(look.level, item));
      break;
    case Category::Skirt:
      paint_skirt(cr, look, colour, item);
      break;
    case Category::Sweater:
      paint_sweater(cr, look, colour, item);
      break;
    case Category::Bracelet:
      paint_bracelets(cr, look, colour, item, sides);
      break;
    case Category::Shoes:
      paint_shoes(cr, look, colour, item);
      break;
    case Category::SkinColour:
    case Category::Background:
      break;
  }
  cairo_restore(cr);
}

Showcase showcase(int level, Category c, int item) {
  switch (c) {
    case Category::SkinColour: {
      const Look look = make_look(level, View::Half);
      const Figure& f = look.fig;
      const Rgb skin = skin_of(level, item);
      // With her first eyes, brows and lips, so the tone is seen on a face.
      return {[look, skin](cairo_t* cr) {
                paint_body(cr, look, skin);
                for (Category c : {Category::EyeColour, Category::Eyelash, Category::Eyebrow,
                                   Category::Lipstick})
                  paint_feature(cr, look, c, 1);
              },
              {f.cx - f.face_rx * 1.5, f.shoulder_y - 60, f.cx + f.face_rx * 1.5, f.crown_y + 10}};
    }
    case Category::Hair: {
      const Look look = make_look(level, View::Full);
      const DesignPaint paint = [look, item](cairo_t* cr) {
        ghost_head(cr, look);
        paint_feature(cr, look, Category::Hair, item);
      };
      return {paint, ink_box(paint)};
    }
    case Category::Eyelash:
    case Category::Eyeshadow: {
      const Look look = make_look(level, View::Half);
      const DesignPaint paint = [look, c, item](cairo_t* cr) {
        ghost_eyes(cr, look);
        paint_feature(cr, look, c, item);
      };
      return {paint, ink_box(paint)};
    }
    case Category::EyeColour:
    case Category::Lipstick:
    case Category::Eyebrow:
    case Category::Necklace: {
      const Look look = make_look(level, View::Half);
      const DesignPaint paint = [look, c, item](cairo_t* cr) { paint_feature(cr, look, c, item); };
      return {paint, ink_box(paint)};
    }
    case Category::Earring:
    case Category::Bracelet: {
      // One of the pair, larger.
      const Look look = make_look(level, c == Category::Earring ? View::Half : View::Full);
      const DesignPaint paint = [look, c, item](cairo_t* cr) {
        paint_feature(cr, look, c, item, 1);
      };
      return {paint, ink_box(paint)};
    }
    default: {
      const Look look = make_look(level, View::Full);
      const DesignPaint paint = [look, c, item](cairo_t* cr) { paint_feature(cr, look, c, item); };
      return {paint, ink_box(paint)};
    }
  }
}

}  // namespace assetgen
