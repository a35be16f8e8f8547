// SPDX-License-Identifier: MIT
// The scenery's bright colours and the room themes as tables; numbers wrap so every one has a
// colour.
#include "tools/assetgen/palette.h"

#include <array>
#include <cassert>

#include "dressup/princesses.h"

namespace assetgen {
namespace {

// Serves colours from two constant tables, with linear mixing as the base for lighter and darker.
// bright_colour wraps its number round the table, but theme uses its number directly as a row, so
// it must be 0 to 6. The reference theme returns points into constant data and stays valid for the
// whole run.
constexpr std::array kBright = {
    hex(0xE85D75), hex(0xF2994A), hex(0xF2C94C), hex(0x6FCF97), hex(0x2BB3A8), hex(0x56CCF2),
    hex(0x5B7FE0), hex(0x9B51E0), hex(0xD66BD2), hex(0xFF7F6B), hex(0x8FB996), hex(0xB83280),
};

// The position of a row is the room number, with the front screens at 0, so rows cannot be
// reordered freely.
constexpr std::array kThemes = {
    Theme{hex(0x7B5BC7), hex(0xEFE8FF), hex(0xF4C95D), "Wardrova"},
    Theme{hex(0x8E2C48), hex(0xF6DDE3), hex(0xD4A24C), "Cello Performer"},
    Theme{hex(0xE07B1A), hex(0xFFF1D6), hex(0x8CC63F), "Citrus Hues"},
    Theme{hex(0xC2378F), hex(0xFCE4F3), hex(0x4FB3E8), "Colorful Couture"},
    Theme{hex(0xE0528F), hex(0xFFE8F1), hex(0xA68BD9), "Girl in Frills"},
    Theme{hex(0x2F8F9D), hex(0xDDF3F1), hex(0xF28C6B), "Keep It Simple"},
    Theme{hex(0x5C8A4F), hex(0xEEF3E2), hex(0xC08A4E), "Knit Cardigans"},
};

}  // namespace

Rgb mix(Rgb a, Rgb b, double t) {
  // t is not clamped: from 0 to 1 with t = 0.25 gives 0.25, and a t outside 0 to 1 runs past
  // either colour.
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighter(Rgb c, double t) {
  return mix(c, {1, 1, 1}, t);
}
Rgb darker(Rgb c, double t) {
  return mix(c, {0, 0, 0}, t);
}

Rgb bright_colour(int i) {
  assert(i >= 1 && "palette: colours are numbered from 1");
  // Twelve colours, so 12 gives the last one and 13 gives index 12 % 12 = 0, the first again.
  return kBright[static_cast<std::size_t>(i - 1) % kBright.size()];
}

// One theme for the front screens, then one per princess of the registry.
static_assert(kThemes.size() == dressup::kPrincesses.size() + 1, "palette: a theme per room");

const Theme& theme(int level) {
  assert(level >= 0 && level <= dressup::kPrincessCount && "palette: no such room (0: front)");
  return kThemes[static_cast<std::size_t>(level)];
}

}  // namespace assetgen
