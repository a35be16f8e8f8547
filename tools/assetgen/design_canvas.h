// SPDX-License-Identifier: MIT
// Drawings made in design space (768 × 1024, y up) and turned into images: cut around a sprite's
// design place so that the image's centre is that place, or shrunk into a box of a picture. Every
// layer, body, thumbnail and figure picture goes through these three calls.
#pragma once

#include <cairo.h>

#include <functional>

#include "tools/assetgen/figure_geometry.h"

namespace assetgen {

// Draws in design coordinates: x right, y up, one unit per design point.
using DesignPaint = std::function<void(cairo_t*)>;

// What the drawing covers, in design units; a zero box when it draws nothing.
Box ink_box(const DesignPaint& paint);

struct CutSize {
  int width = 0;
  int height = 0;
};

// The smallest image centred on `centre` that holds all of the drawing (and a pixel to spare).
CutSize cut_size(const DesignPaint& paint, Point centre);

// Draws into `cr` (an image of size `size`) so that the image's centre is the design point
// `centre`: design (x, y) lands on pixel (x - centre.x + w / 2, centre.y + h / 2 - y).
void draw_cut(cairo_t* cr, const DesignPaint& paint, Point centre, CutSize size);

// Draws the part `content` of the drawing into the box (x, y, w, h) of `cr`'s user space (y down),
// as large as fits and centred.
void draw_fitted(cairo_t* cr, const DesignPaint& paint, Box content, double x, double y, double w,
                 double h);

}  // namespace assetgen
