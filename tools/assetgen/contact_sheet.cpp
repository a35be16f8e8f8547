// SPDX-License-Identifier: MIT
// Tiles are kTile pixels square with two lines of name below; the sheet is kColumns tiles wide.
#include "tools/assetgen/contact_sheet.h"

#include <algorithm>
#include <string>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/image_writer.h"

namespace assetgen {
namespace {

// Lays shrunken images out as a labelled grid and writes it as one PNG. make_tile turns a full
// image into a small surface, which a Preview carries until write_contact_sheet draws it. That
// call empties the list's tiles as it goes, so a second call would draw only checkerboards and
// labels.
constexpr int kTile = 120;
constexpr int kCellW = 136, kCellH = 166;
constexpr int kColumns = 20;
constexpr std::size_t kLineChars = 22;

void checkerboard(cairo_t* cr, double x, double y, double size) {
  constexpr int kSquares = 12;
  const double s = size / kSquares;
  for (int j = 0; j < kSquares; ++j)
    for (int i = 0; i < kSquares; ++i) {
      const double v = (i + j) % 2 ? 0.8 : 0.95;
      cairo_set_source_rgb(cr, v, v, v);
      cairo_rectangle(cr, x + i * s, y + j * s, s, s);
      cairo_fill(cr);
    }
}

void label(cairo_t* cr, const Preview& p, double cx, double y) {
  const std::string first = p.name.substr(0, kLineChars);
  // A 30-character name gives lines of 22 and 8; at 22 or fewer the second line is empty and the
  // size line sits at y + 12 instead of y + 24.
  const std::string rest = p.name.size() > kLineChars ? p.name.substr(kLineChars) : "";
  cairo_set_source_rgb(cr, 0.1, 0.1, 0.15);
  centred_text(cr, first, cx, y, 10, false, kCellW - 6);
  if (!rest.empty()) centred_text(cr, rest, cx, y + 12, 10, false, kCellW - 6);
  cairo_set_source_rgb(cr, 0.45, 0.45, 0.5);
  centred_text(cr, std::to_string(p.width) + " x " + std::to_string(p.height), cx,
               y + (rest.empty() ? 12 : 24), 9, false, kCellW - 6);
}

}  // namespace

cairo_surface_t* make_tile(cairo_surface_t* image) {
  const double w = cairo_image_surface_get_width(image), h = cairo_image_surface_get_height(image);
  // The tighter side decides: 240 x 480 gives min(0.5, 0.25), a tile of 60 x 120. Images smaller
  // than a tile are enlarged.
  const double s = std::min(kTile / w, kTile / h);
  // Truncation would leave a very flat image without height: 2400 x 10 scales to 120 x 0.5, so the
  // side is held at 1.
  const int tw = std::max(1, static_cast<int>(w * s)), th = std::max(1, static_cast<int>(h * s));
  cairo_surface_t* tile = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, tw, th);
  cairo_t* cr = cairo_create(tile);
  cairo_scale(cr, s, s);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_paint(cr);
  cairo_destroy(cr);
  return tile;
}

bool write_contact_sheet(std::vector<Preview>& previews, const std::string& path) {
  // Rounds up, so 41 previews need (41 + 19) / 20 = 3 rows.
  const int rows = (static_cast<int>(previews.size()) + kColumns - 1) / kColumns;
  cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kColumns * kCellW,
                                                      std::max(1, rows) * kCellH);
  cairo_t* cr = cairo_create(sheet);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  for (std::size_t i = 0; i < previews.size(); ++i) {
    Preview& p = previews[i];
    const double x = static_cast<double>(i % kColumns) * kCellW + (kCellW - kTile) / 2.0;
    const double y = static_cast<double>(i / kColumns) * kCellH + 4;
    checkerboard(cr, x, y, kTile);
    if (p.tile) {
      const int tw = cairo_image_surface_get_width(p.tile);
      const int th = cairo_image_surface_get_height(p.tile);
      cairo_set_source_surface(cr, p.tile, x + (kTile - tw) / 2.0, y + (kTile - th) / 2.0);
      cairo_paint(cr);
      // The context holds its own reference to its current source, so the list's can be dropped
      // here.
      cairo_surface_destroy(p.tile);
      p.tile = nullptr;
    }
    label(cr, p, x + kTile / 2.0, y + kTile + 10);
  }
  cairo_destroy(cr);
  const bool ok = write_png(sheet, path);
  cairo_surface_destroy(sheet);
  return ok;
}

}  // namespace assetgen
