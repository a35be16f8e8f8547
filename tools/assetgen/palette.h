// The colours of the pack: one palette per kind of item, indexed by item number, and each room's
// theme. The same item number always gives the same colour, so a thumbnail matches its layers.
#pragma once

#include "dressup/category.h"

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

// Mixes a towards b by t (0 = a, 1 = b).
Rgb mix(Rgb a, Rgb b, double t);
Rgb lighter(Rgb c, double t);  // towards white
Rgb darker(Rgb c, double t);   // towards black

// The colour of item `item` (1-based; any positive number wraps round its palette).
Rgb item_colour(dressup::Category c, int item);
// Skin tone `tone` (1-based, wraps round four tones).
Rgb skin_tone(int tone);

struct Theme {
  Rgb main;    // buttons, strip, frame
  Rgb light;   // panels, backgrounds
  Rgb accent;  // tiara, trims
  const char* title;
};

// The colours a room (1..6) wears; 0 gives the front screens' colours.
const Theme& theme(int level);

}  // namespace assetgen
