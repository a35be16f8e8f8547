// SPDX-License-Identifier: MIT
// The colours of the pack's frame and scenery: each room's theme and a bright palette. The
// wardrobe's colours live with each princess's style.
#pragma once

namespace assetgen {

struct Rgb {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
};

// 0xRRGGBB as a colour.
constexpr Rgb hex(unsigned v) {
  return {((v >> 16) & 0xff) / 255.0, ((v >> 8) & 0xff) / 255.0, (v & 0xff) / 255.0};
}

// The splash screens' gradient runs from the front theme's main colour down to this pink.
inline constexpr Rgb kSplashPink = hex(0xF6A9C8);

// Mixes a towards b by t (0 = a, 1 = b).
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);  // towards white
Rgb darker(Rgb c, double t);   // towards black

// Cheerful colour `i` (1-based, wraps) for flowers, sweets and stars in the scenery. Wardrobe
// colours are each princess's own (princess_style.h).
Rgb bright_colour(int i);

struct Theme {
  Rgb main;    // buttons, strip, frame
  Rgb light;   // panels, backgrounds
  Rgb accent;  // tiara, trims
  const char* title;
};

// The colours a room (1..6) wears; 0 gives the front screens' colours.
const Theme& theme(int level);

}  // namespace assetgen
