// SPDX-License-Identifier: MIT
// Seven face categories in every room, hair an eighth in level1 and level4.
#include "tests/support/rooms.h"

#include <algorithm>

namespace test_support {

using enum dressup::Category;

// Gives each room's face and body categories from fixed lists and answers membership questions
// from those same lists, so the two functions cannot disagree. Hair moves to the body list
// wherever it is not the eighth face category.
RoomCategories room_categories(int level) {
  const std::vector<dressup::Category> seven = {EyeColour, Lipstick, Eyelash, Eyebrow,
                                                Eyeshadow, Earring,  Necklace};
  std::vector<dressup::Category> eight = seven;
  eight.push_back(Hair);
  switch (level) {
    case 1:
      return {eight, {Dress, Shoes, SkinColour, Background}};
    case 2:
      return {seven, {Top, Skirt, Hair, Shoes, Background}};
    case 3:
      return {seven, {Hair, Dress, Shoes, SkinColour, Background}};
    case 4:
      return {eight, {Top, Skirt, Shoes, SkinColour, Background}};
    case 5:
      return {seven, {Bracelet, Hair, Dress, Shoes, SkinColour, Background}};
    // Level 6 lands here, and so does any number outside 1 to 5.
    default:
      return {seven, {Top, Skirt, Hair, Sweater, Shoes, SkinColour, Background}};
  }
}

// False also covers a category the room lacks, such as Sweater in level 1.
bool is_face(int level, dressup::Category c) {
  const std::vector<dressup::Category> face = room_categories(level).face;
  return std::find(face.begin(), face.end(), c) != face.end();
}

}  // namespace test_support
