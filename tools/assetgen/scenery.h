// SPDX-License-Identifier: MIT
// Pieces of scenery shared by the room backgrounds and the front screens, drawn in the 768 × 1024
// picture frame (y down): sparkles, floors, windows, clouds, hills, flowers, trees, a castle,
// curtains and a spotlight. Every random choice comes from the caller's seeded source.
#pragma once

#include <cairo.h>

#include "tools/assetgen/canvas.h"
#include "tools/assetgen/palette.h"

namespace assetgen {

inline constexpr double kPictureW = 768, kPictureH = 1024;

// A colour of the scenery, nudged towards the room's own colour.
Rgb tint(Rgb c, const Theme& th, double t = 0.15);

void sparkles(cairo_t* cr, Random& rnd, int count, double w, double h, Rgb c);
// A chequered floor from `top` down to the bottom edge.
void floor_band(cairo_t* cr, double top, Rgb a, Rgb b, double tile);
void arch_window(cairo_t* cr, double x, double y, double w, double h, Rgb sky, Rgb frame);
void cloud(cairo_t* cr, double x, double y, double s);
// A rolling hill whose top is near y, filled down to the bottom edge.
void hill(cairo_t* cr, double y, double amp, double phase, Rgb c);
void flower(cairo_t* cr, double x, double y, double r, Rgb petal);
// A castle standing on `base`: walls in c, lit windows in `window`; `pennants` adds flags.
void castle(cairo_t* cr, double base, Rgb c, Rgb window, Rgb roof, bool pennants);
void curtain(cairo_t* cr, double x0, double x1, Rgb c);
void spotlight(cairo_t* cr, double cx, double top, double bottom, double spread);
// A round-crowned tree on the ground at (x, ground), crown radius r.
void tree(cairo_t* cr, double x, double ground, double r, Rgb leaves, Rgb trunk);
// A pointed pine tree of height h.
void pine(cairo_t* cr, double x, double ground, double h, Rgb leaves);
// A soft white glow.
void glow(cairo_t* cr, double cx, double cy, double r);

}  // namespace assetgen
