// SPDX-License-Identifier: MIT
// The frame pieces of the frame table: buttons with their icon or word, category buttons with
// their pictogram and word, view switches, rings, button strips and side panels.
#pragma once

#include <cairo.h>

#include "dressup/category.h"
#include "tools/assetgen/frame_table.h"

namespace assetgen {

// Draws frame asset `f` into (0, 0, f.width, f.height). Pictures and cards are drawn elsewhere.
void draw_frame_piece(cairo_t* cr, const FrameAsset& f);

// The pictogram of category `c` (room `level`) inside a disc of radius r centred on (cx, cy).
void draw_pictogram(cairo_t* cr, dressup::Category c, int level, double cx, double cy, double r);

}  // namespace assetgen
