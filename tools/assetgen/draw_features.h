// SPDX-License-Identifier: MIT
// The wardrobe as drawings in design space: what one item of one category shows on a princess in
// one view, and the same item framed for a thumbnail or a category button. Layer sprites,
// thumbnails, pictograms and the dressed figures all draw through paint_feature.
#pragma once

#include <cairo.h>

#include "dressup/category.h"
#include "tools/assetgen/design_canvas.h"
#include "tools/assetgen/look.h"

namespace assetgen {

// Draws item `item` of category `c` on the princess of `look`, in design space. Paired features
// draw the sides in `sides` (bit 0 left, bit 1 right). Skin colour and background draw nothing.
void paint_feature(cairo_t* cr, const Look& look, dressup::Category c, int item, int sides = 3);

// What a thumbnail of item `item` of category `c` in room `level` shows, drawn in design space,
// and the part of it to frame. Backgrounds are not drawn this way.
struct Showcase {
  DesignPaint paint;
  Box frame;
};
Showcase showcase(int level, dressup::Category c, int item);

}  // namespace assetgen
