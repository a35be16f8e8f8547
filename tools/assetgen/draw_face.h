// SPDX-License-Identifier: MIT
// The make-up layers, drawn on the princess's face in design space: eyes (whites, iris, pupil),
// lashes on the upper lids, brows above them, shadow on the lids and lips on the mouth. Both sides
// follow her own eye and lip shapes; `variant` (the item number) changes the style.
#pragma once

#include <cairo.h>

#include "tools/assetgen/look.h"

namespace assetgen {

void paint_eyes(cairo_t* cr, const Look& look, Rgb iris, int variant);
void paint_lashes(cairo_t* cr, const Look& look, Rgb colour, int variant);
void paint_brows(cairo_t* cr, const Look& look, Rgb colour, int variant);
void paint_shadow(cairo_t* cr, const Look& look, Rgb colour, int variant);
void paint_lips(cairo_t* cr, const Look& look, Rgb colour, int variant);

// One eye's outline (side 0 left) as a closed subpath; thumbnails draw a faint one under a shadow.
void eye_path(cairo_t* cr, const Look& look, int side);

}  // namespace assetgen
