// SPDX-License-Identifier: MIT
// The six princesses dressed in their starting outfits, as the full view shows them, for the
// carousel cards, the main menu's artwork and the splash screens.
#pragma once

#include <cairo.h>

#include "tools/assetgen/design_canvas.h"

namespace assetgen {

// Princess `princess` (1..6) in her room's starting outfit, layers in the room's z-order, drawn in
// design space where view `view` shows her.
void paint_dressed(cairo_t* cr, int princess, View view);
// Her whole figure in the full view (crown to soles), in design units.
Box dressed_box(int princess);

// The same, shrunk to fit (0, 0, w, h) of `cr`'s user space.
void draw_dressed_figure(cairo_t* cr, int princess, double w, double h);

// The carousel card of princess `princess`.
void draw_card(cairo_t* cr, int princess, double w, double h);
// The main menu's princess: princess 1's close-up in a glow, with sparkles.
void draw_artwork(cairo_t* cr, double w, double h);

}  // namespace assetgen
