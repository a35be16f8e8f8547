// SPDX-License-Identifier: MIT
// The wardrobe categories of the dressing rooms and the two character views.
// Category values index per-room arrays, so their order never changes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace dressup {

enum class Category : std::uint8_t {
  EyeColour,
  Lipstick,
  Eyelash,
  Eyebrow,
  Eyeshadow,
  Earring,
  Necklace,
  Hair,
  SkinColour,
  Dress,
  Top,
  Skirt,
  Sweater,
  Bracelet,
  Shoes,
  Background,
};
inline constexpr std::size_t kCategoryCount = 16;

// Which character view a category's item goes on when its thumbnail is touched.
// The background sprite is shared by both views.
enum class TouchView : std::uint8_t { Half, Full, Both };

inline constexpr std::array<std::string_view, kCategoryCount> kCategoryNames = {
    "eye colour", "lipstick", "eyelash",     "eyebrow",   "eyeshadow", "earring",
    "necklace",   "hair",     "skin colour", "dress",     "top",       "skirt",
    "sweater",    "bracelet", "shoes",       "background"};

constexpr std::string_view category_name(Category c) {
  return kCategoryNames[static_cast<std::size_t>(c)];
}
constexpr std::size_t index_of(Category c) {
  return static_cast<std::size_t>(c);
}

}  // namespace dressup
