// The six princesses: half-view and full-view bodies in a skin tone, each princess with her own
// build, pose, tiara and slip; the carousel cards and the main menu's princess dress them up.
#pragma once

#include <cairo.h>

#include "tools/assetgen/palette.h"

namespace assetgen {

// A bare princess body (no hair, no make-up, no clothes beyond her slip) filling (0, 0, w, h).
void draw_half_body(cairo_t* cr, int princess, Rgb skin, double w, double h);
void draw_full_body(cairo_t* cr, int princess, Rgb skin, double w, double h);

// Princess `princess` (1..6) in full figure, dressed in her colours, filling (0, 0, w, h).
void draw_dressed_figure(cairo_t* cr, int princess, double w, double h);

// The carousel card of princess `princess`.
void draw_card(cairo_t* cr, int princess, double w, double h);
// The main menu's princess: a dressed close-up with sparkles.
void draw_artwork(cairo_t* cr, double w, double h);

}  // namespace assetgen
