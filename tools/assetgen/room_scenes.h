// SPDX-License-Identifier: MIT
// The rooms' backgrounds: each room's five scenes (ballroom, garden, beach, night sky, castle and
// scenes of her own) and her plain dressing room. Each fills (0, 0, w, h); a background thumbnail
// draws the same scene small.
#pragma once

#include <cairo.h>

namespace assetgen {

// Room `level`'s background `scene` (1..5, numbers beyond 5 wrap); 0 is the plain dressing room.
void draw_room_scene(cairo_t* cr, int level, int scene, double w, double h);

}  // namespace assetgen
