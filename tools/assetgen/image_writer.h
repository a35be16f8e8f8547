// SPDX-License-Identifier: MIT
// Encodes a cairo image surface as a PNG with alpha (libpng) or a baseline JPEG (libjpeg). Output
// bytes depend only on the pixels: no time stamps, fixed settings. Files appear whole or not at
// all.
#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

bool write_png(cairo_surface_t* surface, const std::string& path);
bool write_jpeg(cairo_surface_t* surface, const std::string& path, int quality = 90);

}  // namespace assetgen
