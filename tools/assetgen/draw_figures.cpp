// SPDX-License-Identifier: MIT
// A dressed princess is a view composed the way the room composes it: the body, then each starting
// layer in the room's (z, order added) order, so the pictures agree with the game.
#include "tools/assetgen/draw_figures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "dressup/catalogue/catalogue.h"
#include "tools/assetgen/asset_list.h"
#include "tools/assetgen/canvas.h"
#include "tools/assetgen/draw_body.h"
#include "tools/assetgen/draw_features.h"
#include "tools/assetgen/room_tables.h"

namespace assetgen {
namespace {

using dressup::Category;

// One layer of the starting outfit. `slot` only serves to sort the layers; painting needs just the
// category and the item.
struct Worn {
  Category category;
  int item;
  LayerSlot slot;
};

// Turns the room's catalogue into paint steps, lowest layer first. The item number is recovered
// from the name of the starting texture, and the two views can start with different textures.
std::vector<Worn> starting_outfit(int princess, View view) {
  const dressup::Catalogue& room = dressup::catalogue(princess);
  std::vector<Worn> out;
  for (const dressup::CategoryCatalogue& cat : room.categories) {
    const char* texture = view == View::Half ? cat.initial_half : cat.initial_full;
    // A category with no starting texture in this view, or with no layer slot below, adds nothing,
    // so the list can come back empty.
    if (!texture) continue;
    const std::optional<LayerSlot> slot = layer_slot(princess, cat.category, view);
    if (!slot) continue;
    out.push_back({cat.category, item_of_texture(cat, texture), *slot});
  }
  std::sort(out.begin(), out.end(), [](const Worn& a, const Worn& b) {
    // std::sort does not keep equal elements in place, so layers that share a z need `order` to
    // settle them: (z 2, order 4) goes under (2, 5), and both go under (3, 1).
    return a.slot.z != b.slot.z ? a.slot.z < b.slot.z : a.slot.order < b.slot.order;
  });
  return out;
}

// Her skin is the body texture rather than a layer, so the tone is read from the room's body
// picture. A room with no skin category gets tone 1.
int starting_tone(int princess, View view) {
  const dressup::Catalogue& room = dressup::catalogue(princess);
  const dressup::CategoryCatalogue* skin = room.find(Category::SkinColour);
  const char* body = view == View::Half ? room.half_character : room.full_character;
  return skin ? item_of_texture(*skin, body) : 1;
}

// Princess 1's close-up from the top of her hair to her chest, faded out at the bottom.
void portrait(cairo_t* cr, double w, double h) {
  const Figure f = make_figure(1, View::Half);
  // Design y grows upwards, so the box runs from 250 units below the shoulders to a little above
  // the crown.
  const Box frame{f.cx - f.face_rx * 1.6, f.shoulder_y - 250, f.cx + f.face_rx * 1.6,
                  f.crown_y + f.face_ry * 0.45};
  // The figure is gathered in a group so that the fade acts on the finished picture. Fading layer
  // by layer would let the body show through the clothes.
  cairo_push_group(cr);
  draw_fitted(
      cr, [](cairo_t* g) { paint_dressed(g, 1, View::Half); }, frame, 0, 0, w, h);
  cairo_pop_group_to_source(cr);
  // Image y grows downwards: with h = 1000 the picture is opaque down to 700, half faded at 850
  // and gone at 1000.
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, h * 0.7, 0, h);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
}

}  // namespace

void paint_dressed(cairo_t* cr, int princess, View view) {
  const Look look = make_look(princess, view);
  paint_body(cr, look, skin_of(princess, starting_tone(princess, view)));
  for (const Worn& w : starting_outfit(princess, view)) paint_feature(cr, look, w.category, w.item);
}

Box dressed_box(int princess) {
  return ink_box([princess](cairo_t* cr) { paint_dressed(cr, princess, View::Full); });
}

void draw_dressed_figure(cairo_t* cr, int princess, double w, double h) {
  draw_fitted(
      cr, [princess](cairo_t* g) { paint_dressed(g, princess, View::Full); }, dressed_box(princess),
      0, 0, w, h);
}

void draw_card(cairo_t* cr, int princess, double w, double h) {
  const Theme& th = theme(princess);
  rounded_rect(cr, 6, 6, w - 12, h - 12, 36);
  cairo_save(cr);
  // Clipping uses up the path, which is why the same rectangle is built again for the border
  // below.
  cairo_clip(cr);
  fill_vertical_gradient(cr, lighter(th.main, 0.78), th.light, h);
  // A soft spotlight behind her and a scatter of sparkles.
  cairo_pattern_t* glow = cairo_pattern_create_radial(w / 2, h * 0.45, 0, w / 2, h * 0.45, w * 0.5);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.9);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_paint(cr);
  cairo_pattern_destroy(glow);
  Random rnd(seed_of(th.title));
  for (int i = 0; i < 26; ++i) {
    // Stars 0, 3, ... 24 take the accent colour: nine of the 26, the other 17 being white.
    set_colour(cr, i % 3 ? Rgb{1, 1, 1} : th.accent, 0.8);
    star(cr, rnd.uniform(20, w - 20), rnd.uniform(20, h - 20), rnd.uniform(4, 11), 2, 4);
    cairo_fill(cr);
  }
  cairo_save(cr);
  cairo_translate(cr, w * 0.12, h * 0.1);
  // On a card 1000 high she gets the band from 100 to 820, clear of the ribbon, which starts at
  // 890.
  draw_dressed_figure(cr, princess, w * 0.76, h * 0.72);
  cairo_restore(cr);
  cairo_restore(cr);
  rounded_rect(cr, 6, 6, w - 12, h - 12, 36);
  set_colour(cr, th.main);
  cairo_set_line_width(cr, 12);
  cairo_stroke(cr);
  // Her number in a badge, her name on a ribbon.
  cairo_arc(cr, 62, 62, 38, 0, 2 * M_PI);
  set_colour(cr, th.main);
  cairo_fill_preserve(cr);
  set_colour(cr, {1, 1, 1});
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  set_colour(cr, {1, 1, 1});
  centred_text(cr, std::to_string(princess), 62, 62, 46);
  // The radius is half the ribbon's height, so the ends are round. Its middle lies at h - 75,
  // where the name is centred.
  rounded_rect(cr, 30, h - 110, w - 60, 70, 35);
  set_colour(cr, th.main);
  cairo_fill_preserve(cr);
  set_colour(cr, th.accent);
  cairo_set_line_width(cr, 4);
  cairo_stroke(cr);
  set_colour(cr, {1, 1, 1});
  centred_text(cr, th.title, w / 2, h - 75, 34, true, w - 100);
}

void draw_artwork(cairo_t* cr, double w, double h) {
  const Theme& th = theme(0);
  cairo_arc(cr, w / 2, h * 0.48, w * 0.46, 0, 2 * M_PI);
  // The gradient shares the disc's centre and radius, so the glow reaches zero at the rim and
  // shows no edge.
  cairo_pattern_t* glow =
      cairo_pattern_create_radial(w / 2, h * 0.48, 0, w / 2, h * 0.48, w * 0.46);
  cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.85);
  cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0);
  cairo_set_source(cr, glow);
  cairo_fill(cr);
  cairo_pattern_destroy(glow);
  portrait(cr, w, h);
  // Sparkles round her, never over her face.
  Random rnd(seed_of("princess.png"));
  for (int i = 0; i < 16; ++i) {
    const double x = rnd.uniform(10, w - 10), y = rnd.uniform(10, h - 10);
    // Distance from the middle of an oval, in its own radii, so below 1 is inside. With w = h =
    // 1000, (800, 420) gives 0.69 and is skipped, while (900, 420) gives 1.23 and stays.
    const double dx = (x - w / 2) / (w * 0.36), dy = (y - h * 0.42) / (h * 0.4);
    // A skipped star is not replaced, so 16 is an upper limit. Its size is never drawn either, so
    // changing the oval also changes the random numbers that later stars get.
    if (dx * dx + dy * dy < 1) continue;
    set_colour(cr, i % 2 ? th.accent : lighter(th.main, 0.4));
    star(cr, x, y, rnd.uniform(6, 14), 3, 4);
    cairo_fill(cr);
  }
}

}  // namespace assetgen
