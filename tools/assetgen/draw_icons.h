// SPDX-License-Identifier: MIT
// Button pictograms drawn as paths: play, gear, sound on/off, share, home, arrow, close, menu,
// note, figure and face. Each fits a square of side `size` centred on (cx, cy).
#pragma once

#include <cairo.h>

#include "tools/assetgen/frame_table.h"
#include "tools/assetgen/palette.h"

namespace assetgen {

void draw_icon(cairo_t* cr, Icon icon, double cx, double cy, double size, Rgb colour);

}  // namespace assetgen
