// Palettes and room themes as tables; item numbers wrap so no item is ever without a colour.
#include "tools/assetgen/palette.h"

#include <array>
#include <cassert>
#include <span>

namespace assetgen {
namespace {

using dressup::Category;

constexpr std::array kGeneral = {
    hex(0xE85D75), hex(0xF2994A), hex(0xF2C94C), hex(0x6FCF97), hex(0x2BB3A8), hex(0x56CCF2),
    hex(0x5B7FE0), hex(0x9B51E0), hex(0xD66BD2), hex(0xFF7F6B), hex(0x8FB996), hex(0xB83280),
};
constexpr std::array kEyes = {
    hex(0x6B4226), hex(0x3F8F4F), hex(0x3A76C4), hex(0x8E7618), hex(0x7E57C2),
    hex(0x7D8C99), hex(0xD08A1E), hex(0x1E9C9C), hex(0x2E2A4A),
};
constexpr std::array kLips = {
    hex(0xD7263D), hex(0xF06292), hex(0xFF7F6B), hex(0xA4245C), hex(0xC98B7A),
    hex(0x7B2D5B), hex(0xF4A07A), hex(0xD0339B), hex(0xB0102C),
};
constexpr std::array kLashes = {
    hex(0x1F1A24), hex(0x4A2C1D), hex(0x28407A), hex(0x5B2A6E), hex(0x1E5A4A),
    hex(0x7A2340), hex(0x3B3B3B), hex(0x6A4A8C), hex(0x2A5C8C),
};
constexpr std::array kHair = {
    hex(0xE8C468), hex(0x7A4B2A), hex(0x2B2320), hex(0xA0452A), hex(0xF29AC0),
    hex(0xE9E4D4), hex(0xB59BD9), hex(0xC2652A), hex(0x8ED1B9),
};
constexpr std::array kSkin = {hex(0xF9DCC4), hex(0xEAC09A), hex(0xC68B59), hex(0x8D5A3B)};

constexpr std::array kThemes = {
    Theme{hex(0x7B5BC7), hex(0xEFE8FF), hex(0xF4C95D), "Wardrova"},
    Theme{hex(0x8E2C48), hex(0xF6DDE3), hex(0xD4A24C), "Cello Performer"},
    Theme{hex(0xE07B1A), hex(0xFFF1D6), hex(0x8CC63F), "Citrus Hues"},
    Theme{hex(0xC2378F), hex(0xFCE4F3), hex(0x4FB3E8), "Colorful Couture"},
    Theme{hex(0xE0528F), hex(0xFFE8F1), hex(0xA68BD9), "Girl in Frills"},
    Theme{hex(0x2F8F9D), hex(0xDDF3F1), hex(0xF28C6B), "Keep It Simple"},
    Theme{hex(0x5C8A4F), hex(0xEEF3E2), hex(0xC08A4E), "Knit Cardigans"},
};

std::span<const Rgb> palette_for(Category c) {
  switch (c) {
    case Category::EyeColour:
      return kEyes;
    case Category::Lipstick:
      return kLips;
    case Category::Eyelash:
    case Category::Eyebrow:
      return kLashes;
    case Category::Hair:
      return kHair;
    case Category::SkinColour:
      return kSkin;
    default:
      return kGeneral;
  }
}

Rgb wrap(std::span<const Rgb> colours, int index) {
  assert(index >= 1 && "palette: item numbers start at 1");
  return colours[static_cast<std::size_t>(index - 1) % colours.size()];
}

}  // namespace

Rgb mix(Rgb a, Rgb b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb lighter(Rgb c, double t) {
  return mix(c, {1, 1, 1}, t);
}
Rgb darker(Rgb c, double t) {
  return mix(c, {0, 0, 0}, t);
}

Rgb item_colour(Category c, int item) {
  return wrap(palette_for(c), item);
}
Rgb skin_tone(int tone) {
  return wrap(kSkin, tone);
}

const Theme& theme(int level) {
  assert(level >= 0 && level <= 6 && "palette: rooms are 1..6, 0 for the front screens");
  return kThemes[static_cast<std::size_t>(level)];
}

}  // namespace assetgen
