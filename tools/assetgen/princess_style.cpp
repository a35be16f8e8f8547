// SPDX-License-Identifier: MIT
// The princesses' looks as one table (a row per row of the registry), and the make-up palettes
// every room shares.
#include "tools/assetgen/princess_style.h"

#include <cassert>
#include <iterator>

#include "dressup/princesses.h"

namespace assetgen {
namespace {

using dressup::Category;
using H = HairStyle;

// One row per princess of the registry, in her order.
constexpr PrincessStyle kStyles[] = {
    // 1: Cello Performer, golden waves and a crown.
    {EyeShape::Almond,
     FaceShape::Oval,
     Nose::Curve,
     LipShape::Full,
     false,
     true,
     Tiara::Crown,
     {hex(0xF6D3BC), hex(0xE5B38C), hex(0xA8714A), hex(0x6E4329)},
     {H::LongWavy, H::Bun, H::SideBraid, H::Bob, H::HalfUp},
     {hex(0xE9C16B), hex(0xB07A3C), hex(0xF2E6C2), hex(0x7A4526), hex(0xE8A29A)},
     {hex(0x8E2C48), hex(0xD9A441), hex(0x2E3F73), hex(0x2E8B63), hex(0xD86A8A), hex(0xF2E8D5),
      hex(0x6B3A6E), hex(0x3A3344), hex(0x2F8F9D), hex(0xE5735E)},
     {hex(0xD2334E), hex(0xE0B84A), hex(0x3B6FD4), hex(0xF28CB8), hex(0x2FA36B), hex(0xB05BD6)},
     0},
    // 2: Citrus Hues, copper hair always worn up, freckles.
    {EyeShape::Cat,
     FaceShape::Heart,
     Nose::Button,
     LipShape::Wide,
     true,
     false,
     Tiara::Leaves,
     {hex(0xD9A47A), hex(0xF6D3BC), hex(0xB07A50), hex(0x7B4A2E)},
     {H::HighPonytail, H::Pixie, H::Bun, H::SpaceBuns, H::Bob},
     {hex(0xC8582A), hex(0xE07A4F), hex(0x8E3B22), hex(0xD9732E), hex(0xF0B44C)},
     {hex(0xF28C28), hex(0xF6D144), hex(0x9CCB3B), hex(0xF26B3A), hex(0xF27E93), hex(0x6FCFB1),
      hex(0xF7B58A), hex(0x2BA8A0), hex(0x5BB7E5), hex(0xFFF3DC)},
     {hex(0xF28C28), hex(0x9CCB3B), hex(0xE0B84A), hex(0xF27E93), hex(0x2BA8A0), hex(0xF6D144)},
     3},
    // 3: Colorful Couture, bridal curls.
    {EyeShape::Doe,
     FaceShape::Round,
     Nose::Button,
     LipShape::Full,
     false,
     false,
     Tiara::Heart,
     {hex(0x8D5A3B), hex(0xC58A5C), hex(0xF1C6A5), hex(0x5A3522)},
     {H::Curls, H::LongStraight, H::Bun, H::Pigtails, H::HalfUp},
     {hex(0x2A211F), hex(0x4A3024), hex(0x4B2A44), hex(0x263150), hex(0x6A4028)},
     {hex(0xF7F1EA), hex(0xF4C6CF), hex(0x9FCBEF), hex(0xC6A4E0), hex(0xD13C8F), hex(0x2EC4C0),
      hex(0xE6BE5A), hex(0xF47C6B), hex(0x3AA873), hex(0x4B5FD1)},
     {hex(0xF5EEE2), hex(0xD13C8F), hex(0x2EC4C0), hex(0xE6BE5A), hex(0x4B5FD1), hex(0xF47C6B)},
     6},
    // 4: Girl in Frills, candy pink pigtails.
    {EyeShape::Round,
     FaceShape::Round,
     Nose::Dot,
     LipShape::Heart,
     false,
     false,
     Tiara::Bow,
     {hex(0xFBE4D5), hex(0xE8BC98), hex(0xC08155), hex(0x7A4A2E)},
     {H::Pigtails, H::LongWavy, H::SpaceBuns, H::Bangs, H::HighPonytail},
     {hex(0xF29AC0), hex(0xB89BE0), hex(0xF0D28A), hex(0xF5B08C), hex(0x8FD3BE)},
     {hex(0xF48FB1), hex(0xB39DDB), hex(0x8FD1BC), hex(0xFFB38A), hex(0x9CC9F0), hex(0xFFF1D6),
      hex(0xD9577E), hex(0xF7E27E), hex(0xCE93D8), hex(0xFF8A80)},
     {hex(0xF48FB1), hex(0xB39DDB), hex(0x8FD1BC), hex(0x9CC9F0), hex(0xFF8A80), hex(0xE0B84A)},
     1},
    // 5: Keep It Simple, a dark sleek ponytail and a plain band.
    {EyeShape::Narrow,
     FaceShape::Oval,
     Nose::Curve,
     LipShape::Small,
     false,
     true,
     Tiara::Band,
     {hex(0xA8714A), hex(0xE5B38C), hex(0xFBE4D5), hex(0x6E4329)},
     {H::LongStraight, H::Bob, H::HighPonytail, H::SideBraid, H::Pixie},
     {hex(0x3A2820), hex(0x1F1A19), hex(0x9B6535), hex(0x7E3A24), hex(0x8A7565)},
     {hex(0x2F3E5C), hex(0xF3F1EC), hex(0x9AA3AD), hex(0x2F8F9D), hex(0x34343A), hex(0xC1915B),
      hex(0x5577A6), hex(0x7A8450), hex(0xE8B4B0), hex(0xC8383E)},
     {hex(0xC9D2DC), hex(0xE0B84A), hex(0x2F8F9D), hex(0xC8383E), hex(0xE8A0A8), hex(0x5577A6)},
     4},
    // 6: Knit Cardigans, a chestnut braid and a flower crown.
    {EyeShape::Soft,
     FaceShape::Soft,
     Nose::Button,
     LipShape::Heart,
     true,
     false,
     Tiara::Flowers,
     {hex(0xE9B995), hex(0xF9DCC8), hex(0xC58A5C), hex(0x8D5A3B)},
     {H::SideBraid, H::LongWavy, H::Bun, H::Bangs, H::Curls},
     {hex(0x8A4A2A), hex(0x5C3A24), hex(0xC0642E), hex(0xB8904E), hex(0x9E5530)},
     {hex(0xD9A23A), hex(0x7E8B4A), hex(0xB5532E), hex(0xF1E6CF), hex(0x9DB59A), hex(0x7C2E3E),
      hex(0x4F6C94), hex(0x4A4A50), hex(0xA28FB4), hex(0x3F8A85)},
     {hex(0xE0B84A), hex(0xB5532E), hex(0x7E8B4A), hex(0xD9A23A), hex(0x7C2E3E), hex(0x3F8A85)},
     7},
};
// Only the number of rows is compared. A princess added to the registry stops the build until she
// gets a row here, but rows in another order than the registry still compile and give each room
// the wrong look.
static_assert(std::size(kStyles) == dressup::kPrincesses.size(),
              "princess_style: a look per princess");

// Make-up is the same in every room.
constexpr std::array kEyes = {
    hex(0x7A4B2A), hex(0x3F8F4F), hex(0x3A76C4), hex(0x8E7618), hex(0x7E57C2),
    hex(0x6D8594), hex(0xC9862A), hex(0x1E9C9C), hex(0x3A3358),
};
// The make-up tables hold nine colours apiece, and wrap takes the length from the array. Adding a
// tenth lip colour therefore changes what item 10 shows: today it repeats the first colour,
// afterwards it would be the new one.
constexpr std::array kLips = {
    hex(0xE0475E), hex(0xF06292), hex(0xFF7F6B), hex(0xB0285E), hex(0xD49283),
    hex(0x8E2E66), hex(0xF4A07A), hex(0xD0339B), hex(0xC0152F),
};
constexpr std::array kLashes = {
    hex(0x1F1A24), hex(0x4A2C1D), hex(0x28407A), hex(0x5B2A6E), hex(0x1E5A4A),
    hex(0x7A2340), hex(0x3B3B3B), hex(0x6A4A8C), hex(0x2A5C8C),
};
// Brow colours are chosen by item number alone and do not follow the princess's hair colour.
constexpr std::array kBrows = {
    hex(0x5A3A28), hex(0x2A211F), hex(0x8A6240), hex(0x8E3B22), hex(0xC49A5A),
    hex(0x6E6258), hex(0x3F2A20), hex(0xA0705A), hex(0x4A3A50),
};
constexpr std::array kShadows = {
    hex(0xE58FB4), hex(0xD9A441), hex(0xA98BD9), hex(0x6FB7E0), hex(0x7CC9A0),
    hex(0xF2A07B), hex(0xB5734A), hex(0xC0C8D8), hex(0x9A4E8A),
};

// Each kind of garment starts at a different colour, so a top and its skirt differ.
int clothes_offset(Category c) {
  // The result is added to the item number before it wraps over the ten clothes colours. Item 1
  // thus takes entry 0 as a top, 3 as a skirt, 5 as a sweater and 7 as shoes. The offsets are
  // distinct and below ten, so equal item numbers of these four kinds land on different entries.
  switch (c) {
    case Category::Skirt:
      return 3;
    case Category::Sweater:
      return 5;
    case Category::Shoes:
      return 7;
    // Dresses and tops both come here, so a dress and a top with the same number share a colour.
    default:
      return 0;
  }
}

// Turns an item number counted from 1 into an entry of a list of any length: with nine colours
// item 9 gives entry 8 and item 10 goes back to entry 0. N is deduced from the list, so a list can
// grow without a change here.
template <std::size_t N>
Rgb wrap(const std::array<Rgb, N>& colours, int item) {
  // Item 0 would make the subtraction give -1, which becomes a huge unsigned number, and the
  // remainder would then pick an unrelated colour in place of an error.
  assert(item >= 1 && "princess_style: item numbers start at 1");
  return colours[static_cast<std::size_t>(item - 1) % N];
}

}  // namespace

// Unlike item numbers, princess numbers do not wrap. Number 0, which theme() accepts for the front
// screens, is outside the range here. The reference points into the constant table, so it stays
// valid for the whole run.
const PrincessStyle& princess_style(int princess) {
  assert(princess >= 1 && princess <= dressup::kPrincessCount &&
         "princess_style: no such princess");
  return kStyles[static_cast<std::size_t>(princess - 1)];
}

// The row is fetched before the switch, so level has to name a real princess even for make-up,
// whose colours do not depend on her.
Rgb wardrobe_colour(int level, Category c, int item) {
  const PrincessStyle& st = princess_style(level);
  switch (c) {
    case Category::EyeColour:
      return wrap(kEyes, item);
    case Category::Lipstick:
      return wrap(kLips, item);
    case Category::Eyelash:
      return wrap(kLashes, item);
    case Category::Eyebrow:
      return wrap(kBrows, item);
    case Category::Eyeshadow:
      return wrap(kShadows, item);
    case Category::Hair:
      return wrap(st.hair_colour, item);
    case Category::SkinColour:
      return wrap(st.skin, item);
    case Category::Earring:
    case Category::Necklace:
    case Category::Bracelet:
      return wrap(st.jewels, item);
    case Category::Dress:
    case Category::Top:
    case Category::Skirt:
    case Category::Sweater:
    case Category::Shoes:
      // The sum may run past the list, since wrap folds it back: sweater 6 becomes 6 + 5 = 11,
      // which is entry 0, the colour of top 1.
      return wrap(st.clothes, item + clothes_offset(c));
    // A background is a painted scene with no colour list of its own, so it leaves the switch and
    // takes the room's main colour. With no default label, compilers that check switches over
    // enums can point out a category that has no case.
    case Category::Background:
      break;
  }
  return theme(level).main;
}

// Gives the same colour as wardrobe_colour for SkinColour, for callers that hold a tone number.
// Tone 5 wraps to tone 1, her starting skin.
Rgb skin_of(int level, int tone) {
  return wrap(princess_style(level).skin, tone);
}

// Counts from 1 like wrap, so item must be at least 1. The styles and the hair colours are both
// lists of five, so an item picks the same position in each: hair 7 in room 2 is entry 1 of both,
// the Pixie cut in that row's second hair colour. Giving the lists different lengths would break
// this pairing.
HairStyle hair_style_of(int level, int item) {
  const auto& styles = princess_style(level).hair;
  return styles[static_cast<std::size_t>(item - 1) % styles.size()];
}

}  // namespace assetgen
