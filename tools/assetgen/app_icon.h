// SPDX-License-Identifier: MIT
// The web app's icons: princess 1's close-up in a golden ring on the splash screen's colours. A
// maskable icon paints its background to every edge and keeps the princess inside the central
// circle of 80 % of its size, which every launcher's mask leaves visible.
#pragma once

#include <cairo.h>

#include <array>

namespace assetgen {

struct AppIcon {
  const char* name;
  int size;  // square, in pixels
  bool maskable;
};

inline constexpr std::array kAppIcons = {
    AppIcon{"icon-192.png", 192, false},
    AppIcon{"icon-512.png", 512, false},
    AppIcon{"icon-maskable-512.png", 512, true},
};

// A new ARGB32 surface of the icon's size (the caller destroys it); null when cairo cannot make
// one.
cairo_surface_t* render_app_icon(const AppIcon& icon);

}  // namespace assetgen
