// SPDX-License-Identifier: MIT
// Cairo drawing of the host overlay, back to front: banner, badges, the room's extras and saved
// looks, advertisement card, dialog, toast. Cairo works in premultiplied ARGB; the result is turned
// into straight RGBA at the end.
#include "overlay_painter.h"

#include <cairo.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host_text.h"
#include "tarnix/log.h"
#include "text_wrap.h"

namespace wardrova::desktop {
namespace {

// Turns what a HostUi shows into one RGBA picture the size of the view. paint_overlay creates a
// Cairo surface and calls the painters from back to front; they ask HostUi what is up and where it
// lies, and draw nothing for a part that is not shown. The painters share one Cairo context, whose
// font, colour, line width and path carry over from one to the next, so a painter has to set what
// it relies on. Most sizes are multiples of ui.unit() or shares of a tile's width, so the drawing
// grows with the window.
constexpr const char* kFont = "DejaVu Sans";

// Components run from 0 to 1 and are not premultiplied; Cairo does that itself. Three numbers give
// an opaque colour.
struct Colour {
  double r, g, b, a = 1.0;
};
constexpr Colour kPink{0.93, 0.36, 0.60};
constexpr Colour kWhite{1, 1, 1};
constexpr Colour kInk{0.20, 0.16, 0.24};
constexpr Colour kGrey{0.55, 0.55, 0.58};

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;
using Context = std::unique_ptr<cairo_t, decltype(&cairo_destroy)>;

void set_colour(cairo_t* cr, Colour c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Only builds the path; the caller fills, strokes or clips it. Cairo joins each arc to the end of
// the one before with a straight line, which makes the sides.
void rounded_rect(cairo_t* cr, const UiRect& r, double radius) {
  // Half the shorter side is the limit, or opposite corners would overlap: a 100 x 40 box asked
  // for 24 gets 20 and has round ends.
  radius = std::min({radius, r.w / 2.0, r.h / 2.0});
  // Without this, a current point left by earlier text would be joined to the first arc by a line.
  cairo_new_sub_path(cr);
  cairo_arc(cr, r.x + r.w - radius, r.y + radius, radius, -M_PI / 2, 0);
  cairo_arc(cr, r.x + r.w - radius, r.y + r.h - radius, radius, 0, M_PI / 2);
  cairo_arc(cr, r.x + radius, r.y + r.h - radius, radius, M_PI / 2, M_PI);
  cairo_arc(cr, r.x + radius, r.y + radius, radius, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void fill_rounded(cairo_t* cr, const UiRect& r, double radius, Colour c) {
  rounded_rect(cr, r, radius);
  set_colour(cr, c);
  cairo_fill(cr);
}

// The font stays set on the context, and text_width measures with whatever is set, so call this
// before wrapping or measuring.
void set_font(cairo_t* cr, double size, bool bold) {
  cairo_select_font_face(cr, kFont, CAIRO_FONT_SLANT_NORMAL,
                         bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, size);
}

// Uses the advance, not the inked width, so blanks count as well. The copy supplies the
// terminating zero Cairo needs, which a string_view need not have.
float text_width(cairo_t* cr, std::string_view text) {
  cairo_text_extents_t ext;
  cairo_text_extents(cr, std::string(text).c_str(), &ext);
  return static_cast<float>(ext.x_advance);
}

// Draws `text` wrapped to `box` and centred in it, with the current font.
void draw_text_block(cairo_t* cr, std::string_view text, const UiRect& box, Colour c) {
  // Wrapping measures with the same font that draws below, so the breaks fit what is painted.
  const auto lines = wrap_text(text, box.w, [cr](std::string_view s) { return text_width(cr, s); });
  cairo_font_extents_t font;
  cairo_font_extents(cr, &font);
  const double line_h = font.height;
  // Cairo places text by its baseline, hence the ascent. Two lines of height 20 with ascent 15 in
  // a box 100 high start at 30 + 15 = 45 below its top. Text higher than the box sticks out
  // equally above and below, as nothing clips it.
  double y = box.y + (box.h - line_h * lines.size()) / 2 + font.ascent;
  set_colour(cr, c);
  for (const std::string& line : lines) {
    cairo_move_to(cr, box.x + (box.w - text_width(cr, line)) / 2, y);
    cairo_show_text(cr, line.c_str());
    y += line_h;
  }
}

void label(cairo_t* cr, std::string_view text, const UiRect& box, double size, bool bold,
           Colour c) {
  set_font(cr, size, bold);
  draw_text_block(cr, text, box, c);
}

void paint_banner(cairo_t* cr, const HostUi& ui) {
  const UiRect r = ui.banner_rect();
  if (r.h <= 0) return;
  // The gradient's ends are in window pixels, not relative to the rectangle, so they start at r.y.
  cairo_pattern_t* grad = cairo_pattern_create_linear(0, r.y, 0, r.y + r.h);
  cairo_pattern_add_color_stop_rgb(grad, 0, 0.92, 0.92, 0.95);
  cairo_pattern_add_color_stop_rgb(grad, 1, 0.80, 0.80, 0.86);
  cairo_rectangle(cr, r.x, r.y, r.w, r.h);
  cairo_set_source(cr, grad);
  cairo_fill(cr);
  // Gives up only this function's reference; the context keeps its own for as long as the pattern
  // is its source.
  cairo_pattern_destroy(grad);
  const double size = std::clamp(r.h * 0.3, 8.0, 28.0 * ui.unit());
  label(cr, host_text::kBanner, r, size, false, kGrey);
}

void paint_badge(cairo_t* cr, const HostUi& ui) {
  if (!ui.more_button_shown()) return;
  const UiRect r = ui.more_button_rect();
  const float u = ui.unit();
  fill_rounded(cr, r, 24 * u, kPink);
  label(cr, host_text::kMoreGamesTitle, r, 22 * u, true, kWhite);
}

// A white camera on a pink tile: body, viewfinder bump, and a lens ringed in white.
void paint_photo_badge(cairo_t* cr, const HostUi& ui) {
  if (!ui.photo_badge_shown()) return;
  const UiRect r = ui.photo_badge_rect();
  // Every part is a share of this width. On a tile 100 wide the body starts at y 34 and the bump
  // ends at 24 + 16 = 40, so the two white shapes overlap by 6 and read as one.
  const double s = r.w;
  fill_rounded(cr, r, s * 0.24, kPink);
  // The fill used up the path, so the outline needs it built again.
  rounded_rect(cr, r, s * 0.24);
  cairo_set_line_width(cr, std::max(1.0, s * 0.03));
  set_colour(cr, kWhite);
  cairo_stroke(cr);
  const UiRect body{static_cast<float>(r.x + s * 0.18), static_cast<float>(r.y + s * 0.34),
                    static_cast<float>(s * 0.64), static_cast<float>(s * 0.42)};
  const UiRect bump{static_cast<float>(r.x + s * 0.36), static_cast<float>(r.y + s * 0.24),
                    static_cast<float>(s * 0.28), static_cast<float>(s * 0.16)};
  fill_rounded(cr, bump, s * 0.05, kWhite);
  fill_rounded(cr, body, s * 0.09, kWhite);
  const double cx = body.x + body.w / 2, cy = body.y + body.h / 2;
  // The smaller white disc drawn over this pink one leaves a pink ring 0.06 of the tile wide.
  cairo_arc(cr, cx, cy, s * 0.15, 0, 2 * M_PI);
  set_colour(cr, kPink);
  cairo_fill(cr);
  cairo_arc(cr, cx, cy, s * 0.09, 0, 2 * M_PI);
  set_colour(cr, kWhite);
  cairo_fill(cr);
}

// [extras] Pink tiles with white glyphs, drawn in a unit square scaled to the tile.
// Undo and start over: a stroked arc and a filled triangular head (its three corners).
struct ArrowGlyph {
  // Angles are in radians and grow clockwise, because y points down.
  struct {
    double cx, cy, radius, from, to;
  } arc;
  // Three x, y pairs.
  double head[6];
};
// Sweeps 1.2 pi, or 216 degrees, from the left over the top. It begins at (0.52 - 0.22, 0.56) =
// (0.30, 0.56), inside the head; moving the arc means moving the head with it.
constexpr ArrowGlyph kUndoGlyph{{0.52, 0.56, 0.22, M_PI, 2.2 * M_PI},
                                {0.17, 0.56, 0.30, 0.40, 0.40, 0.58}};
// Sweeps 1.8 pi, leaving a gap of 36 degrees near the top. The head covers the arc's start, at
// about (0.60, 0.30).
constexpr ArrowGlyph kStartOverGlyph{{0.5, 0.5, 0.22, -0.35 * M_PI, 1.45 * M_PI},
                                     {0.56, 0.17, 0.70, 0.30, 0.53, 0.37}};

// Expects the caller to have set the colour, the line width and the unit-square scale. The stroke
// clears the arc from the path, so the head is filled alone.
void glyph_arrow(cairo_t* cr, const ArrowGlyph& g) {
  cairo_arc(cr, g.arc.cx, g.arc.cy, g.arc.radius, g.arc.from, g.arc.to);
  cairo_stroke(cr);
  cairo_move_to(cr, g.head[0], g.head[1]);
  cairo_line_to(cr, g.head[2], g.head[3]);
  cairo_line_to(cr, g.head[4], g.head[5]);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Ten corners 36 degrees apart, alternately on the outer and the inner radius, the first pointing
// straight up. The centre lies at 0.53 because the lower points reach down less than the top one
// reaches up: the star spans 0.23 to about 0.77, which is centred in the tile.
void glyph_star(cairo_t* cr) {
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? 0.30 : 0.13;
    const double a = -M_PI / 2 + i * M_PI / 5;
    const double x = 0.5 + r * std::cos(a), y = 0.53 + r * std::sin(a);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Up the left side from the tip to the notch, then down the right. The control points mirror each
// other about x = 0.5 (0.12 and 0.88, 0.18 and 0.82), so change both sides together.
void glyph_heart(cairo_t* cr) {
  cairo_move_to(cr, 0.5, 0.78);
  cairo_curve_to(cr, 0.12, 0.55, 0.18, 0.22, 0.5, 0.36);
  cairo_curve_to(cr, 0.82, 0.22, 0.88, 0.55, 0.5, 0.78);
  cairo_close_path(cr);
  cairo_fill(cr);
}

// The ring a held control fills: its colour and its radius as a share of the tile's width.
struct Ring {
  Colour colour;
  double radius;
};
constexpr Ring kRoomRing{kWhite, 0.46};
constexpr Ring kCornerRing{kPink, 0.45};

// A ring over the tile's edge, filled clockwise from the top as a hold goes on (`progress` 0 to 1).
// The path starts afresh: a label's text leaves a current point the arc would otherwise join.
void paint_hold_ring(cairo_t* cr, const UiRect& r, double progress, Ring ring) {
  if (progress <= 0.0) return;
  cairo_new_path(cr);
  // At progress 0.25 the arc runs from -pi/2 to 0, from the top to the right-hand side.
  cairo_arc(cr, r.x + r.w / 2, r.y + r.h / 2, r.w * ring.radius, -M_PI / 2,
            -M_PI / 2 + 2 * M_PI * progress);
  cairo_set_line_width(cr, std::max(2.0, r.w * 0.08));
  set_colour(cr, ring.colour);
  cairo_stroke(cr);
}

void paint_extras_badge(cairo_t* cr, const HostUi& ui, driver::RoomBadge badge) {
  const UiRect r = ui.extras_badge_rect(badge);
  // A box without width is how HostUi reports a badge that is not on show.
  if (r.w <= 0) return;
  // With nothing to undo the badge keeps its place and only changes colour.
  const bool greyed = badge == driver::RoomBadge::Undo && !ui.extras().can_undo;
  fill_rounded(cr, r, r.w * 0.24, greyed ? kGrey : kPink);
  // Inside this save the tile is the unit square the glyphs are written in, and the line width of
  // 0.08 set below is a share of the tile too.
  cairo_save(cr);
  cairo_translate(cr, r.x, r.y);
  cairo_scale(cr, r.w, r.h);
  set_colour(cr, greyed ? Colour{0.85, 0.85, 0.87} : kWhite);
  cairo_set_line_width(cr, 0.08);
  switch (badge) {
    case driver::RoomBadge::Undo:
      glyph_arrow(cr, kUndoGlyph);
      break;
    case driver::RoomBadge::StartOver:
      glyph_arrow(cr, kStartOverGlyph);
      break;
    case driver::RoomBadge::Surprise:
      glyph_star(cr);
      break;
    case driver::RoomBadge::SaveLook:
      glyph_heart(cr);
      break;
  }
  // Back to window pixels, which the hold ring's box is given in.
  cairo_restore(cr);
  if (badge == driver::RoomBadge::StartOver && ui.held_button() == UiButton::StartOver) {
    paint_hold_ring(cr, r, ui.hold_progress(), kRoomRing);
  }
}

// A portrait (straight RGBA) scaled into its tile, 3 : 4 inside the square, on white.
void paint_portrait(cairo_t* cr, const UiRect& r, const tarnix::Image& picture, bool highlight) {
  fill_rounded(cr, r, r.w * 0.12, highlight ? kPink : kWhite);
  // An empty picture leaves the bare tile, which paint_extras uses for a look whose picture is
  // absent.
  if (picture.width <= 0 || picture.height <= 0) return;
  Surface image(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height),
                cairo_surface_destroy);
  if (cairo_surface_status(image.get()) != CAIRO_STATUS_SUCCESS) return;
  // Cairo wants a flush before its pixels are written directly, and the mark_dirty after the loop
  // so that it notices them.
  cairo_surface_flush(image.get());
  unsigned char* data = cairo_image_surface_get_data(image.get());
  const int stride = cairo_image_surface_get_stride(image.get());
  for (int y = 0; y < picture.height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
    for (int x = 0; x < picture.width; ++x) {
      // The picture's rows follow each other without padding, so rgba must hold width x height x 4
      // bytes. The Cairo rows are stepped by their own stride instead.
      const std::uint8_t* p = &picture.rgba[(std::size_t(y) * picture.width + x) * 4];
      const unsigned a = p[3];
      // Rounds to the nearest step: 200 at alpha 128 becomes 25727 / 255 = 100. At alpha 255 the
      // value stays as it is.
      const auto pre = [a](unsigned c) { return (c * a + 127) / 255; };
      // Building the whole 32-bit word by shifts gives Cairo's layout on either byte order.
      row[x] = (a << 24) | (pre(p[0]) << 16) | (pre(p[1]) << 8) | pre(p[2]);
    }
  }
  cairo_surface_mark_dirty(image.get());
  // The height alone sets the scale, which relies on portraits being narrower than high. A 300 x
  // 400 picture in a tile of 100 is drawn 67.5 x 90, with margins of 16.25 at the sides and 5
  // above and below.
  const double inner_h = r.h * 0.9;
  const double scale = inner_h / picture.height;
  const double inner_w = picture.width * scale;
  cairo_save(cr);
  cairo_translate(cr, r.x + (r.w - inner_w) / 2, r.y + (r.h - inner_h) / 2);
  cairo_scale(cr, scale, scale);
  cairo_set_source_surface(cr, image.get(), 0, 0);
  cairo_paint(cr);
  cairo_restore(cr);
}

void paint_extras(cairo_t* cr, const HostUi& ui) {
  for (driver::RoomBadge b : {driver::RoomBadge::Undo, driver::RoomBadge::StartOver,
                              driver::RoomBadge::Surprise, driver::RoomBadge::SaveLook}) {
    paint_extras_badge(cr, ui, b);
  }
  const ExtrasView& view = ui.extras();
  for (std::size_t i = 0; i < view.portraits.size(); ++i) {
    const tarnix::Image empty;
    // There may be fewer pictures than boxes; the index check keeps the extra boxes from reading
    // past the end. All tiles change colour while a look to replace is being chosen.
    paint_portrait(cr, ui.portrait_rect(i), i < view.pictures.size() ? view.pictures[i] : empty,
                   ui.choosing_replacement());
  }
  if (ui.held_button() == UiButton::Look) {
    // The held portrait is the one pressed; its ring says how long until the question.
    for (std::size_t i = 0; i < view.portraits.size(); ++i) {
      // Comparing instead of indexing means that a pressed look no longer among the portraits
      // simply gets no ring.
      if (ui.pressed_look() == i) {
        paint_hold_ring(cr, ui.portrait_rect(i), ui.hold_progress(), kRoomRing);
      }
    }
  }
}

// A modal's ground: the whole game dimmed by black at `dim` opacity, and a white rounded card.
void paint_modal_card(cairo_t* cr, const HostUi& ui, double dim, const UiRect& card,
                      double radius) {
  // Covers everything painted so far, the banner included; what is painted later stays bright.
  cairo_rectangle(cr, 0, 0, ui.view_width(), ui.view_height());
  set_colour(cr, {0, 0, 0, dim});
  cairo_fill(cr);
  fill_rounded(cr, card, radius, kWhite);
}

void paint_close_button(cairo_t* cr, const HostUi& ui) {
  const UiRect r = ui.ad_close_rect();
  const double cx = r.x + r.w / 2, cy = r.y + r.h / 2, radius = r.w / 2;
  cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
  // Pale while the card is still locked, dark once a press can close it.
  set_colour(cr, ui.ad_closable() ? kInk : Colour{0.82, 0.82, 0.85});
  cairo_fill(cr);
  // Each arm reaches 0.4 of the radius from the centre: 12 pixels on a button of radius 30.
  const double arm = radius * 0.4;
  cairo_move_to(cr, cx - arm, cy - arm);
  cairo_line_to(cr, cx + arm, cy + arm);
  cairo_move_to(cr, cx + arm, cy - arm);
  cairo_line_to(cr, cx - arm, cy + arm);
  cairo_set_line_width(cr, radius * 0.22);
  // The round cap stays set on the context, so strokes made after this function have it too.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  set_colour(cr, kWhite);
  cairo_stroke(cr);
}

// The house card: Wardrova advertising itself, the only advertisement the desktop host shows.
void paint_ad(cairo_t* cr, const HostUi& ui) {
  if (!ui.ad_shown()) return;
  const float u = ui.unit();
  const UiRect card = ui.ad_card_rect();
  paint_modal_card(cr, ui, 0.65, card, 36 * u);
  const UiRect band{card.x, card.y, card.w, 300 * u};
  // The band is a plain rectangle, so it is clipped to the card's outline to keep the upper
  // corners round. The restore lifts the clip, or everything painted later would be cut to the
  // card.
  cairo_save(cr);
  rounded_rect(cr, card, 36 * u);
  cairo_clip(cr);
  cairo_rectangle(cr, band.x, band.y, band.w, band.h);
  set_colour(cr, kPink);
  cairo_fill(cr);
  cairo_restore(cr);
  label(cr, host_text::kCardTitle, {band.x, band.y + 70 * u, band.w, 120 * u}, 84 * u, true,
        kWhite);
  label(cr, host_text::kCardTagline, {band.x, band.y + 190 * u, band.w, 60 * u}, 30 * u, false,
        kWhite);
  const UiRect body{card.x + 40 * u, card.y + 330 * u, card.w - 80 * u, 260 * u};
  label(cr, host_text::kCardBody, body, 27 * u, false, kInk);
  // Placed from the card's bottom edge, while the texts above are placed from its top.
  label(cr, host_text::kCardFootnote,
        {card.x + 40 * u, card.y + card.h - 150 * u, card.w - 80 * u, 110 * u}, 24 * u, false,
        kGrey);
  paint_close_button(cr, ui);
}

void paint_dialog(cairo_t* cr, const HostUi& ui) {
  // Only the dialog at the front of the queue is drawn; others wait their turn.
  const Dialog* d = ui.dialog();
  if (d == nullptr) return;
  const float u = ui.unit();
  const UiRect box = ui.dialog_rect();
  paint_modal_card(cr, ui, 0.45, box, 28 * u);
  label(cr, d->title, {box.x + 30 * u, box.y + 24 * u, box.w - 60 * u, 60 * u}, 34 * u, true, kInk);
  label(cr, d->text, {box.x + 30 * u, box.y + 90 * u, box.w - 60 * u, 110 * u}, 26 * u, false,
        kInk);
  constexpr struct {
    UiButton button;
    std::string_view text;
  } kButtons[] = {{UiButton::DialogOk, host_text::kOk},
                  {UiButton::DialogNo, host_text::kNo},
                  {UiButton::DialogYes, host_text::kYes}};
  for (const auto& b : kButtons) {
    const UiRect r = ui.dialog_button_rect(b.button);
    // The table names all the buttons and the layout picks: a message has a box for OK only, a
    // question for No and Yes.
    if (r.w <= 0) continue;
    fill_rounded(cr, r, 24 * u, b.button == UiButton::DialogNo ? kGrey : kPink);
    label(cr, b.text, r, 30 * u, true, kWhite);
  }
}

// A dark rounded note above the toast baseline: the text, and the small print (a path) under it.
void paint_toast(cairo_t* cr, const HostUi& ui) {
  const std::string* text = ui.toast();
  if (text == nullptr) return;
  const float u = ui.unit();
  const std::string& small = ui.toast_small_print();
  // The widest a line may be: the toast keeps 30 units clear at each side, is at most 680 wide,
  // and has 20 of padding left and right. With a unit of 1 and a view of 768 that is 680 - 40 =
  // 640.
  const float max_w = std::min(ui.view_width() - 60 * u, 680 * u) - 40 * u;
  // The background is painted first but needs the size of the text, so the blocks are wrapped and
  // measured here and drawn in a second pass.
  struct Block {
    double size;
    std::vector<std::string> lines;
    double line_h;
  };
  std::vector<Block> blocks;
  float widest = 0;
  // The padding above and below, 16 units each; the first block starts by the same 16 below the
  // top.
  float h = 32 * u;
  for (const auto& [part, size] : {std::pair{std::string_view(*text), 24.0 * u},
                                   std::pair{std::string_view(small), 15.0 * u}}) {
    if (part.empty()) continue;
    // Must come before wrapping, since both the breaks and the line height depend on this part's
    // size.
    set_font(cr, size, false);
    auto lines = wrap_text(part, max_w, [cr](std::string_view s) { return text_width(cr, s); });
    for (const std::string& line : lines) widest = std::max(widest, text_width(cr, line));
    cairo_font_extents_t font;
    cairo_font_extents(cr, &font);
    h += static_cast<float>(font.height * lines.size());
    blocks.push_back({size, std::move(lines), font.height});
  }
  const float w = widest + 40 * u;
  // Centred, with its lower edge 60 units above the baseline; more lines make it grow upwards.
  const UiRect r{(ui.view_width() - w) / 2, ui.toast_baseline() - 60 * u - h, w, h};
  fill_rounded(cr, r, 20 * u, {0.1, 0.1, 0.12, 0.85});
  float y = r.y + 16 * u;
  for (const Block& block : blocks) {
    const float block_h = static_cast<float>(block.line_h * block.lines.size());
    set_font(cr, block.size, false);
    std::string joined;
    for (const std::string& line : block.lines) joined += (joined.empty() ? "" : "\n") + line;
    draw_text_block(cr, joined, {r.x + 20 * u, y, r.w - 40 * u, block_h},
                    block.size < 20 * u ? Colour{0.85, 0.85, 0.88} : kWhite);
    y += block_h;
  }
}

// The corner's badge: a white gear on a grey tile, and the ring that fills while it is held.
void paint_corner_badge(cairo_t* cr, const HostUi& ui, double now) {
  if (!ui.corner_badge_shown()) return;
  const UiRect r = ui.corner_badge_rect();
  fill_rounded(cr, r, r.w * 0.3, {0.35, 0.32, 0.40, 0.85});
  label(cr, host_text::kCornerBadge, r, r.h * 0.6, false, kWhite);
  // The progress is worked out from the time passed in, so the ring grows only if the overlay is
  // painted again during the hold.
  paint_hold_ring(cr, r, ui.corner_hold(now), kCornerRing);
}

// The corner: what the game keeps here with sizes, the gate's switch, "delete everything", close.
void paint_corner(cairo_t* cr, const HostUi& ui) {
  if (!ui.corner_shown()) return;
  const float u = ui.unit();
  const UiRect box = ui.corner_rect();
  paint_modal_card(cr, ui, 0.6, box, 32 * u);
  label(cr, host_text::kCornerTitle, {box.x + 30 * u, box.y + 24 * u, box.w - 60 * u, 70 * u},
        34 * u, true, kInk);
  // The text area ends 20 units above this button: it starts 100 below the card's top, and its
  // height takes off 120.
  const UiRect top_button = ui.corner_button_rect(UiButton::CornerGate);
  std::string text;
  for (const std::string& line : ui.corner_lines()) text += (text.empty() ? "" : "\n") + line;
  label(cr, text, {box.x + 30 * u, box.y + 100 * u, box.w - 60 * u, top_button.y - box.y - 120 * u},
        20 * u, false, kInk);
  const struct {
    UiButton button;
    std::string_view text;
    Colour fill;
  } kButtons[] = {
      {UiButton::CornerGate, ui.gate_on() ? host_text::kCornerGateOn : host_text::kCornerGateOff,
       kInk},
      {UiButton::CornerDelete, host_text::kCornerDelete, {0.80, 0.20, 0.25}},
      {UiButton::CornerClose, host_text::kCornerClose, kGrey},
  };
  for (const auto& b : kButtons) {
    const UiRect r = ui.corner_button_rect(b.button);
    fill_rounded(cr, r, 20 * u, b.fill);
    // The font shrinks with a low button: at a height of 50 and a unit of 1 it is 22.5, not 28.
    label(cr, b.text, r, std::min(28.0 * u, r.h * 0.45), true, kWhite);
  }
}

// The grown-ups' question: the number in words, the digits typed so far, the keypad and Cancel.
void paint_gate(cairo_t* cr, const HostUi& ui) {
  const GrownUpGate* gate = ui.gate();
  if (gate == nullptr) return;
  const float u = ui.unit();
  const UiRect box = ui.gate_rect();
  paint_modal_card(cr, ui, 0.6, box, 32 * u);
  label(cr, host_text::kGateTitle, {box.x + 30 * u, box.y + 30 * u, box.w - 180 * u, 70 * u},
        36 * u, true, kInk);
  label(cr, host_text::kGatePrompt, {box.x + 30 * u, box.y + 110 * u, box.w - 60 * u, 50 * u},
        26 * u, false, kGrey);
  label(cr, gate->question(), {box.x + 30 * u, box.y + 160 * u, box.w - 60 * u, 100 * u}, 32 * u,
        true, kInk);
  const UiRect entry = ui.gate_entry_rect();
  fill_rounded(cr, entry, 16 * u, {0.95, 0.93, 0.96});
  label(cr, gate->entry(), entry, 48 * u, true, kInk);
  for (int k = 0; k < kGateKeyCount; ++k) {
    const auto key = static_cast<GateKey>(k);
    const UiRect r = ui.gate_key_rect(key);
    std::string text;
    Colour fill = kPink;
    if (key == GateKey::Delete) {
      text = host_text::kGateDelete;
      fill = kGrey;
    } else if (key == GateKey::Ok) {
      text = host_text::kOk;
      fill = kInk;
    } else if (key == GateKey::Cancel) {
      text = host_text::kGateCancel;
      fill = kGrey;
    } else {
      // Relies on the first ten GateKey values being the digits 0 to 9 in order.
      text = std::to_string(k);
    }
    fill_rounded(cr, r, 20 * u, fill);
    label(cr, text, r, 44 * u, true, kWhite);
  }
}

// Cairo's native-endian premultiplied ARGB to straight-alpha RGBA bytes.
tarnix::Image to_straight_rgba(cairo_surface_t* surface, int width, int height) {
  // Finishes any pending drawing before the bytes are read directly.
  cairo_surface_flush(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  tarnix::Image image{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  std::uint8_t* out = image.rgba.data();
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
    for (int x = 0; x < width; ++x, out += 4) {
      const std::uint32_t p = row[x];
      const unsigned a = p >> 24;
      // The image starts out zeroed, and skipping here also avoids dividing by an alpha of 0.
      if (a == 0) continue;  // already zero
      // Adding half of alpha rounds to the nearest step. A premultiplied 100 at alpha 128 gives
      // 25564 / 128 = 199, so a colour that began as 200 can come back one step off. A component
      // never exceeds its alpha, so the result fits a byte.
      const auto unpremultiply = [a](unsigned c) { return std::uint8_t((c * 255 + a / 2) / a); };
      out[0] = unpremultiply((p >> 16) & 0xFF);
      out[1] = unpremultiply((p >> 8) & 0xFF);
      out[2] = unpremultiply(p & 0xFF);
      out[3] = std::uint8_t(a);
    }
  }
  return image;
}

}  // namespace

// Gives an empty image when nothing is shown, the view has no size or no surface can be made, so
// callers must expect one. The time matters only to the corner badge's ring.
tarnix::Image paint_overlay(const HostUi& ui, double now) {
  const int w = ui.view_width(), h = ui.view_height();
  if (ui.empty() || w <= 0 || h <= 0) return {};
  Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
  // Cairo reports failure through the surface's status and never returns null.
  if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS) {
    tarnix::log("overlay: cannot create a drawing surface of " + std::to_string(w) + " x " +
                std::to_string(h));
    return {};
  }
  Context cr(cairo_create(surface.get()), cairo_destroy);
  // The order decides what covers what: the gate lies over a dialog, a dialog over the corner, and
  // the toast comes last so that no modal dims it.
  paint_banner(cr.get(), ui);
  paint_badge(cr.get(), ui);
  paint_photo_badge(cr.get(), ui);
  paint_extras(cr.get(), ui);
  paint_ad(cr.get(), ui);
  paint_corner_badge(cr.get(), ui, now);
  paint_corner(cr.get(), ui);
  paint_dialog(cr.get(), ui);
  paint_gate(cr.get(), ui);
  paint_toast(cr.get(), ui);
  // The context is let go before the surface's pixels are read.
  cr.reset();
  return to_straight_rgba(surface.get(), w, h);
}

// Call it only when no Cairo object is alive any more. Cairo's cached fonts hold fontconfig data,
// so they must go before fontconfig itself is shut down.
void release_font_caches() {
  cairo_debug_reset_static_data();
  FcFini();
}

}  // namespace wardrova::desktop
