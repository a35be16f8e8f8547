// SPDX-License-Identifier: MIT
// Seven face categories in every room, hair an eighth in level1 and level4.
#include "tests/support/rooms.h"

#include <algorithm>
#include <cassert>

namespace test_support {

using enum dressup::Category;

// Builds the table afresh on each call and returns a copy of one row, so a caller may change its
// lists freely.
RoomCategories room_categories(int level) {
  const std::vector<dressup::Category> seven = {EyeColour, Lipstick, Eyelash, Eyebrow,
                                                Eyeshadow, Earring,  Necklace};
  std::vector<dressup::Category> eight = seven;
  eight.push_back(Hair);
  // Princess n's row is rooms[n - 1].
  const RoomCategories rooms[] = {
      {eight, {Dress, Shoes, SkinColour, Background}},
      {seven, {Top, Skirt, Hair, Shoes, Background}},
      {seven, {Hair, Dress, Shoes, SkinColour, Background}},
      {eight, {Top, Skirt, Shoes, SkinColour, Background}},
      {seven, {Bracelet, Hair, Dress, Shoes, SkinColour, Background}},
      {seven, {Top, Skirt, Hair, Sweater, Shoes, SkinColour, Background}},
  };
  static_assert(sizeof rooms / sizeof rooms[0] == kRoomsWritten, "rooms: a row per room written");
  // With NDEBUG the assert disappears and the clamp alone keeps the index inside the table: level
  // 0 reads row 0, level 9 reads row 5.
  assert(level >= 1 && level <= kRoomsWritten && "rooms: no such room");
  return rooms[std::clamp(level, 1, kRoomsWritten) - 1];
}

// The answer depends on the room as well as the category: Hair is a face category in level1 but
// not in level2, where it is listed under body.
bool is_face(int level, dressup::Category c) {
  const std::vector<dressup::Category> face = room_categories(level).face;
  return std::find(face.begin(), face.end(), c) != face.end();
}

}  // namespace test_support
