// SPDX-License-Identifier: MIT
// Which categories each room has, by the view their buttons show in, typed from the room designs
// independently of the tables under test; the one copy every suite uses.
#pragma once

#include <vector>

#include "dressup/category.h"

namespace test_support {

inline constexpr int kLevels[] = {1, 2, 3, 4, 5, 6};

struct RoomCategories {
  std::vector<dressup::Category> face;  // buttons in the half character view
  std::vector<dressup::Category> body;  // buttons in the full character view, in menu order
};
RoomCategories room_categories(int level);

// Face categories show their button in the half character view, the others in the full one.
bool is_face(int level, dressup::Category c);

}  // namespace test_support
