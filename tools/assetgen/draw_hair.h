// SPDX-License-Identifier: MIT
// Hairstyles in design space, with the princess's tiara on top. Hair that falls behind her is
// kept off her body's outline, so one layer above the body still reads as hair behind the head and
// shoulders; the fringe stops above the brows and nothing covers the eyes.
#pragma once

#include <cairo.h>

#include "tools/assetgen/look.h"

namespace assetgen {

void paint_hair(cairo_t* cr, const Look& look, HairStyle style, Rgb colour);

// The princess's tiara alone, as her hair wears it.
void paint_tiara(cairo_t* cr, const Look& look);

}  // namespace assetgen
