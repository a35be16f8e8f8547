// SPDX-License-Identifier: MIT
// Jewellery in design space: earrings hanging from both earlobes, a necklace round the neck and
// bracelets on both wrists (full view). `variant` picks the style, `colour` the stones.
#pragma once

#include <cairo.h>

#include "tools/assetgen/look.h"

namespace assetgen {

// `sides`: bit 0 the left, bit 1 the right one (thumbnails show a single earring or bracelet).
void paint_earrings(cairo_t* cr, const Look& look, Rgb colour, int variant, int sides = 3);
void paint_necklace(cairo_t* cr, const Look& look, Rgb colour, int variant);
void paint_bracelets(cairo_t* cr, const Look& look, Rgb colour, int variant, int sides = 3);

// A shiny stone of radius r.
void gem(cairo_t* cr, double x, double y, double r, Rgb c, double s);

}  // namespace assetgen
