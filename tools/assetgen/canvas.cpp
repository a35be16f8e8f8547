// SPDX-License-Identifier: MIT
// Cairo helpers. The fonts are FreeType faces opened from the DejaVu files themselves (no font
// configuration lookup), with fixed rendering options.
#include "tools/assetgen/canvas.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace assetgen {
namespace {

// Wraps cairo for the drawing code: shape helpers that add a path for the caller to fill or
// stroke, text and gradient helpers that paint at once, repeatable pseudo-random numbers, and the
// surface an image is painted on. Both text functions measure through fit_font and draw with the
// faces in g_fonts, so load_fonts must succeed before them and release_fonts comes after the last
// drawing.
constexpr const char* kRegularPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

struct Fonts {
  FT_Library library = nullptr;
  FT_Face regular_face = nullptr;
  FT_Face bold_face = nullptr;
  cairo_font_face_t* regular = nullptr;
  cairo_font_face_t* bold = nullptr;
};
Fonts g_fonts;

// Writes straight into the g_fonts fields it is given. The cairo face does not own the FreeType
// one, so both handles are kept and released separately.
bool open_face(const char* path, FT_Face* face, cairo_font_face_t** cairo_face) {
  if (FT_New_Face(g_fonts.library, path, 0, face) != 0) {
    std::fprintf(stderr, "assetgen: cannot open font \"%s\"\n", path);
    return false;
  }
  *cairo_face = cairo_ft_font_face_create_for_ft_face(*face, 0);
  return cairo_font_face_status(*cairo_face) == CAIRO_STATUS_SUCCESS;
}

void use_font(cairo_t* cr, bool bold, double size) {
  cairo_set_font_face(cr, bold ? g_fonts.bold : g_fonts.regular);
  cairo_set_font_size(cr, size);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  // Unrounded metrics let a text's width grow in proportion to its size, which fit_font's single
  // rescale relies on.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_set_font_options(cr, options);
  cairo_font_options_destroy(options);
}

// Sets the font and returns the size at which `text` fits `max_width` (0: no limit).
double fit_font(cairo_t* cr, std::string_view text, double size, bool bold, double max_width,
                cairo_text_extents_t* ext) {
  const std::string s(text);
  use_font(cr, bold, size);
  cairo_text_extents(cr, s.c_str(), ext);
  if (max_width > 0.0 && ext->x_advance > max_width) {
    // Text 200 wide at size 40 with a limit of 150 drops to size 30; it is then measured again so
    // ext matches what will be drawn.
    size *= max_width / ext->x_advance;
    use_font(cr, bold, size);
    cairo_text_extents(cr, s.c_str(), ext);
  }
  return size;
}

}  // namespace

// Stops at the first failure, which can leave some handles open; release_fonts tests each one, so
// it can clean up after that too.
bool load_fonts() {
  if (FT_Init_FreeType(&g_fonts.library) != 0) return false;
  return open_face(kRegularPath, &g_fonts.regular_face, &g_fonts.regular) &&
         open_face(kBoldPath, &g_fonts.bold_face, &g_fonts.bold);
}

void release_fonts() {
  // Cairo keeps the faces it made until every font using them is gone; drop ours, then FreeType's.
  if (g_fonts.regular) cairo_font_face_destroy(g_fonts.regular);
  if (g_fonts.bold) cairo_font_face_destroy(g_fonts.bold);
  // Empties cairo's font caches, which may still refer to the FreeType faces closed next. Cairo
  // permits this only once no other cairo objects are in use.
  cairo_debug_reset_static_data();
  if (g_fonts.regular_face) FT_Done_Face(g_fonts.regular_face);
  if (g_fonts.bold_face) FT_Done_Face(g_fonts.bold_face);
  if (g_fonts.library) FT_Done_FreeType(g_fonts.library);
  g_fonts = {};
}

void set_colour(cairo_t* cr, Rgb c, double alpha) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, alpha);
}

void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r) {
  // A 100 × 20 box with r 30 gets radius 10, so its short ends become half circles and the arcs
  // never overlap.
  r = std::min({r, w / 2, h / 2});
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
  // A zero scale would put the context into an error state.
  if (rx <= 0 || ry <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, rx, ry);
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
  // The path survives the restore, so a later stroke has an even width instead of one stretched by
  // the scale.
  cairo_restore(cr);
}

void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    const double r = (i % 2 == 0) ? outer : inner;
    // Starts straight up, as y grows downwards; 4 points give 8 corners, 45 degrees apart.
    const double a = -M_PI / 2 + i * M_PI / points;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

void heart(cairo_t* cr, double cx, double cy, double size) {
  const double s = size / 2;
  cairo_new_sub_path(cr);
  cairo_move_to(cr, cx, cy + s);
  cairo_curve_to(cr, cx - s * 1.6, cy - s * 0.2, cx - s * 0.7, cy - s * 1.4, cx, cy - s * 0.55);
  cairo_curve_to(cr, cx + s * 0.7, cy - s * 1.4, cx + s * 1.6, cy - s * 0.2, cx, cy + s);
  cairo_close_path(cr);
}

void fill_vertical_gradient(cairo_t* cr, Rgb top, Rgb bottom, double h) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, 0, 0, h);
  cairo_pattern_add_color_stop_rgb(p, 0, top.r, top.g, top.b);
  cairo_pattern_add_color_stop_rgb(p, 1, bottom.r, bottom.g, bottom.b);
  cairo_set_source(cr, p);
  cairo_paint(cr);
  cairo_pattern_destroy(p);
}

void centred_text(cairo_t* cr, std::string_view text, double cx, double cy, double size, bool bold,
                  double max_width) {
  cairo_text_extents_t ext;
  fit_font(cr, text, size, bold, max_width, &ext);
  const std::string s(text);
  // Centres the ink, not the baseline: y_bearing -30 and height 40 put the baseline 10 below cy.
  cairo_move_to(cr, cx - ext.x_advance / 2, cy - (ext.y_bearing + ext.height / 2));
  cairo_show_text(cr, s.c_str());
  // Drops the current point the text leaves behind, so the next shape is not joined to it.
  cairo_new_path(cr);
}

void outlined_text(cairo_t* cr, std::string_view text, double cx, double cy, double size, Rgb fill,
                   Rgb outline, double max_width) {
  cairo_text_extents_t ext;
  size = fit_font(cr, text, size, true, max_width, &ext);
  const std::string s(text);
  cairo_move_to(cr, cx - ext.x_advance / 2, cy - (ext.y_bearing + ext.height / 2));
  cairo_text_path(cr, s.c_str());
  set_colour(cr, outline);
  // The fill covers the inner half of this stroke: at size 40 the line is 5 wide and about 2.5
  // shows.
  cairo_set_line_width(cr, std::max(2.0, size / 8));
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_stroke_preserve(cr);
  set_colour(cr, fill);
  cairo_fill(cr);
}

std::uint64_t Random::next() {
  // Unsigned wrap-around is intended; the same starting state always gives the same sequence.
  std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

double Random::uniform(double lo, double hi) {
  // Keeps the top 53 bits, which a double holds exactly, so the fraction stays below 1.
  return lo + (hi - lo) * static_cast<double>(next() >> 11) / static_cast<double>(1ull << 53);
}

// On failure returns null without calling paint; otherwise the caller owns the surface.
cairo_surface_t* painted_image(int w, int h, const std::function<void(cairo_t*)>& paint) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(s);
    return nullptr;
  }
  cairo_t* cr = cairo_create(s);
  paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  return s;
}

std::uint64_t seed_of(std::string_view name) {
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (char c : name) {
    // The cast keeps bytes above 127 from sign-extending, so a name's seed does not depend on
    // whether char is signed.
    h ^= static_cast<unsigned char>(c);
    h *= 0x100000001b3ull;
  }
  return h;
}

}  // namespace assetgen
