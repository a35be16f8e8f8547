// SPDX-License-Identifier: MIT
// Small cairo helpers shared by every drawing: colours, shapes, text in the DejaVu fonts, new
// images and a seeded random source. Fonts are loaded once from fixed files, so text renders the
// same on every machine.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <string_view>

#include "tools/assetgen/palette.h"

namespace assetgen {

// The two DejaVu faces, loaded before any drawing starts and released after the last one ends.
// Faces are shared read-only by the drawing threads (cairo locks the face it rasterises from).
bool load_fonts();
void release_fonts();

void set_colour(cairo_t* cr, Rgb c, double alpha = 1.0);
void rounded_rect(cairo_t* cr, double x, double y, double w, double h, double r);
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points);
void heart(cairo_t* cr, double cx, double cy, double size);
// A vertical linear gradient from `top` to `bottom` over the height h.
void fill_vertical_gradient(cairo_t* cr, Rgb top, Rgb bottom, double h);

// Writes `text` centred on (cx, cy) at `size` pixels, shrunk to fit `max_width` when given.
void centred_text(cairo_t* cr, std::string_view text, double cx, double cy, double size,
                  bool bold = true, double max_width = 0.0);
// The same, with a contrasting outline so the word reads on any picture.
void outlined_text(cairo_t* cr, std::string_view text, double cx, double cy, double size, Rgb fill,
                   Rgb outline, double max_width = 0.0);

// A new ARGB32 image of w × h pixels, clear, after `paint` drew on it (the caller destroys it);
// null when cairo cannot make one.
cairo_surface_t* painted_image(int w, int h, const std::function<void(cairo_t*)>& paint);

// A fixed-seed pseudo-random source (splitmix64); the same seed gives the same picture.
class Random {
 public:
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t next();
  double uniform(double lo, double hi);  // in [lo, hi)

 private:
  std::uint64_t state_;
};

// A stable seed made from a name (FNV-1a), independent of the standard library's hash.
std::uint64_t seed_of(std::string_view name);

}  // namespace assetgen
