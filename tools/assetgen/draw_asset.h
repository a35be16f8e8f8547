// SPDX-License-Identifier: MIT
// Renders one asset of the pack into a new image surface of the asset's size. Every picture goes
// through render_asset; it picks the painter by kind.
#pragma once

#include <cairo.h>

#include "tools/assetgen/asset_list.h"

namespace assetgen {

// A new ARGB32 surface (the caller destroys it); null when cairo cannot make one.
cairo_surface_t* render_asset(const Asset& a);

}  // namespace assetgen
