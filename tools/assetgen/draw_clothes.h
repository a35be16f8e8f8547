// SPDX-License-Identifier: MIT
// Clothes in design space, cut to the princess's body: dresses (neckline, sleeves, skirt cut),
// tops, skirts, cardigans and shoes. The close-up shows what lies inside the window; in the full
// view her forearms and hands stay in front of every garment.
#pragma once

#include <cairo.h>

#include "tools/assetgen/look.h"

namespace assetgen {

void paint_dress(cairo_t* cr, const Look& look, Rgb colour, int variant);
// `full_length`: a top long enough to be worn without a skirt.
void paint_top(cairo_t* cr, const Look& look, Rgb colour, int variant, bool full_length);
void paint_skirt(cairo_t* cr, const Look& look, Rgb colour, int variant);
void paint_sweater(cairo_t* cr, const Look& look, Rgb colour, int variant);
void paint_shoes(cairo_t* cr, const Look& look, Rgb colour, int variant);

}  // namespace assetgen
