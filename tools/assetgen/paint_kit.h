// SPDX-License-Identifier: MIT
// Small drawing pieces for painters that work in design space (y up): shaded fills, outlines whose
// width follows the figure's scale, limb capsules, upright hearts and stars, and clips that keep a
// drawing off a set of shapes.
#pragma once

#include <cairo.h>

#include <functional>
#include <span>

#include "tools/assetgen/figure_geometry.h"
#include "tools/assetgen/palette.h"

namespace assetgen {

// A closed shape added to the current path.
using ShapeFn = std::function<void(cairo_t*)>;

// Fills the current path with a vertical gradient from `top` (at y_top) to `bottom` (at y_bottom),
// keeping the path.
void fill_vertical(cairo_t* cr, Rgb top, Rgb bottom, double y_top, double y_bottom,
                   double alpha = 1.0);
// Fills the current path with a horizontal gradient: edges darker, middle lighter (cloth, skin).
void fill_rounded(cairo_t* cr, Rgb c, double x0, double x1, double light = 0.18, double dark = 0.14,
                  double alpha = 1.0);
// Fills the current path with a radial gradient, lighter at (cx, cy), keeping the path.
void fill_radial(cairo_t* cr, Rgb c, double cx, double cy, double r, double light = 0.25,
                 double dark = 0.1);
// Strokes the current path in a darker shade of `c`, `width` half-view units wide times `s`.
void outline(cairo_t* cr, Rgb c, double width, double s, double shade = 0.42);

// A capsule from a to b of radius r (a limb segment), as one closed subpath.
void capsule(cairo_t* cr, Point a, Point b, double r);
// Upright (point down) heart and star centred on (x, y) in design space.
void heart_up(cairo_t* cr, double x, double y, double size);
void star_up(cairo_t* cr, double x, double y, double outer, double inner, int points);

// Intersects the clip with the outside of every shape: what is drawn next stays off all of them.
// Each shape must be simple (not crossing itself).
void clip_outside(cairo_t* cr, std::span<const ShapeFn> shapes);

// Keeps the drawing inside the window (with a small margin), for the half view whose body runs
// past the bottom edge.
void clip_to_window(cairo_t* cr);

}  // namespace assetgen
