// SPDX-License-Identifier: MIT
// The front screens' full-screen pictures: the splash screens, the main menu and the carousel.
// Each fills (0, 0, w, h). The rooms' backgrounds are in room_scenes.h.
#pragma once

#include <cairo.h>

#include "tools/assetgen/frame_table.h"

namespace assetgen {

// A front screen's picture.
void draw_front_picture(cairo_t* cr, Scene scene, double w, double h);

}  // namespace assetgen
