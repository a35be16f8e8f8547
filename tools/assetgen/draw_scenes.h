// Full-screen pictures: the rooms' five backgrounds and their plain room, the splash screens, the
// main menu and the carousel. Each fills (0, 0, w, h); thumbnails draw the same scenes small.
#pragma once

#include <cairo.h>

#include "tools/assetgen/frame_table.h"

namespace assetgen {

// Room `level`'s background `scene`: 1 ballroom, 2 garden, 3 night castle, 4 seaside, 5 stage
// (numbers beyond 5 wrap); 0 is the plain dressing room.
void draw_room_scene(cairo_t* cr, int level, int scene, double w, double h);

// A front screen's picture.
void draw_front_picture(cairo_t* cr, Scene scene, double w, double h);

}  // namespace assetgen
