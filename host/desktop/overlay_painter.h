// SPDX-License-Identifier: MIT
// Draws the host overlay with cairo into a window-sized straight-alpha RGBA8 image (row 0 at the
// top), transparent wherever the host shows nothing.
#pragma once

#include "host_ui.h"
#include "tarnix/image.h"

namespace wardrova::desktop {

// An empty image when the overlay shows nothing.
tarnix::Image paint_overlay(const HostUi& ui, double now = 0.0);

// Frees the font caches cairo keeps for the process; call once no more overlay will be painted.
void release_font_caches();

}  // namespace wardrova::desktop
