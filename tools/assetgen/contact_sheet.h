// SPDX-License-Identifier: MIT
// A review sheet of the whole pack: every image shrunk into a tile over a checkerboard (so alpha
// shows), its file name underneath, in pack order.
#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen {

struct Preview {
  std::string name;
  int width = 0;  // size of the full image
  int height = 0;
  cairo_surface_t* tile = nullptr;  // the image shrunk to fit a tile; owned by the preview list
};

// The image shrunk to fit a tile, keeping its proportions.
cairo_surface_t* make_tile(cairo_surface_t* image);

// Writes the sheet as a PNG and releases every tile.
bool write_contact_sheet(std::vector<Preview>& previews, const std::string& path);

}  // namespace assetgen
