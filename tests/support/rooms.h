// SPDX-License-Identifier: MIT
// Which categories each room has, by the view their buttons show in, typed from the room designs
// independently of the tables under test; the one copy every suite uses.
#pragma once

#include <array>
#include <vector>

#include "dressup/category.h"
#include "dressup/princesses.h"

namespace test_support {

// Every princess of the registry, 1 .. kPrincessCount: the rooms each suite walks.
inline constexpr auto kLevels = [] {
  std::array<int, dressup::kPrincessCount> levels{};
  for (int n = 1; n <= dressup::kPrincessCount; ++n) levels[static_cast<std::size_t>(n - 1)] = n;
  return levels;
}();

// The rooms whose expectations tests/support types out by hand (room categories here, panels in
// panel_expectations, closing in close_expectations): a new princess of the registry needs hers
// written in each and counted here, or nothing would hold her room to its design.
inline constexpr int kRoomsWritten = 6;
static_assert(
    kRoomsWritten == dressup::kPrincessCount,
    "tests/support: write the new princess's expectations and count her in kRoomsWritten");

struct RoomCategories {
  std::vector<dressup::Category> face;  // buttons in the half character view
  std::vector<dressup::Category> body;  // buttons in the full character view, in menu order
};
RoomCategories room_categories(int level);

// Face categories show their button in the half character view, the others in the full one.
bool is_face(int level, dressup::Category c);

}  // namespace test_support
