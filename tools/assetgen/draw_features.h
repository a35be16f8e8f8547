// The wardrobe features drawn as what they are (eyes, lips, lashes, brows, eye shadow, earrings,
// necklace, hair, dress, top, skirt, sweater, bracelet, shoes), each filling a w × h box. Layer
// sprites, thumbnails and category buttons all draw through draw_feature.
#pragma once

#include <cairo.h>

#include "dressup/category.h"
#include "tools/assetgen/palette.h"

namespace assetgen {

struct LayerSize {
  int half_w = 0;
  int half_h = 0;
  int full_w = 0;
  int full_h = 0;
};

// Layer image sizes: only as large as the feature. The half view is a close-up of a body about
// 500 × 800, the full view a whole figure about 420 × 960. Skin colour and background have none.
LayerSize layer_size(dressup::Category c);

// Draws the feature of category `c` in `colour` into the box (0, 0, w, h). `variant` (1-based,
// usually the item number) changes the shape where the feature has shapes to choose from.
// Skin colour draws a face in that tone; the background has no feature and draws nothing.
void draw_feature(cairo_t* cr, dressup::Category c, Rgb colour, double w, double h, int variant);

}  // namespace assetgen
