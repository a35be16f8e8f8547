// SPDX-License-Identifier: MIT
// Shared helpers of the panel table tests: printing, comparing and looking up the tables under
// test. Which categories each room has comes from tests/support.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <ostream>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "dressup/category.h"
#include "dressup/room_panels.h"
#include "tests/support/rooms.h"

namespace dressup::panels {

inline std::ostream& operator<<(std::ostream& os, const Place& p) {
  const auto unit = [](Units u) { return u == Units::Design ? "d" : "w"; };
  return os << "(" << p.x << unit(p.x_units) << ", " << p.y << unit(p.y_units) << ")";
}
inline std::ostream& operator<<(std::ostream& os, const NodeRef& n) {
  return os << "{role " << static_cast<int>(n.role) << ", " << category_name(n.category) << ", "
            << int{n.first} << ".." << int{n.last} << "}";
}

}  // namespace dressup::panels

namespace panels_test {

using dressup::Category;
using namespace dressup::panels;
using enum dressup::Category;

using test_support::is_face;
using test_support::kLevels;
using test_support::room_categories;
using test_support::RoomCategories;

// The room's panel for c; fails the test when there is none.
inline const CategoryPanel& panel(int level, Category c) {
  const CategoryPanel* p = room_panels(level).find(c);
  if (p == nullptr) {
    ADD_FAILURE() << "level" << level << " has no " << dressup::category_name(c) << " panel";
    static const CategoryPanel empty{};
    return empty;
  }
  return *p;
}

inline bool inside_window(WindowPoint p) {
  return p.x >= 0 && p.x <= kDesignWidth && p.y >= 0 && p.y <= kDesignHeight;
}

inline std::string describe(std::span<const Move> moves) {
  std::ostringstream os;
  for (const Move& m : moves) os << m.node << " -> " << m.to << "\n";
  return os.str();
}

// Moves compared as sets: order within a table has no visible effect.
inline bool same_moves(std::span<const Move> actual, std::vector<Move> expected) {
  if (actual.size() != expected.size()) return false;
  for (const Move& m : actual) {
    auto it = std::find_if(expected.begin(), expected.end(),
                           [&](const Move& e) { return e.node == m.node && e.to == m.to; });
    if (it == expected.end()) return false;
    expected.erase(it);
  }
  return true;
}

}  // namespace panels_test
