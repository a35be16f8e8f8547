// SPDX-License-Identifier: MIT
// What each category button of each room leaves on screen, written out afresh from the room
// designs: the panel frame, the thumbnail points and scales, the none thumbnails and the right
// edge. The one home of these expectations: the panel table tests and the panel routine tests on
// real rooms both check against it.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dressup/category.h"
#include "dressup/panel_layout.h"
#include "tests/support/rooms.h"

namespace test_support {

using dressup::Category;
using dressup::panels::Place;

// A thumbnail scale: one value, two values split by the exact 768 × 1024 test, or none set.
struct Scale {
  std::optional<float> exact;
  std::optional<float> other;
};
inline Scale one(float v) {
  return {v, v};
}
inline Scale split(float exact, float other) {
  return {exact, other};
}
inline const Scale kNoScale{};

struct PanelCase {
  int level;
  Category category;
  std::vector<Place> thumbnails;
  Scale scale;
};

inline std::vector<Place> col(float x, std::initializer_list<float> ys) {
  std::vector<Place> out;
  for (float y : ys) out.push_back(dressup::panels::design(x, y));
  return out;
}
inline std::vector<Place> pts(std::initializer_list<std::array<float, 2>> xy) {
  std::vector<Place> out;
  for (const auto& p : xy) out.push_back(dressup::panels::design(p[0], p[1]));
  return out;
}

inline std::ostream& operator<<(std::ostream& os, const PanelCase& c) {
  return os << "level" << c.level << " " << dressup::category_name(c.category);
}
inline std::string case_name(const PanelCase& c) {
  std::string s =
      "level" + std::to_string(c.level) + "_" + std::string(dressup::category_name(c.category));
  for (char& ch : s)
    if (ch == ' ') ch = '_';
  return s;
}

std::vector<PanelCase> panel_cases();

// Side panel and close button while c's panel is open.
std::array<Place, 2> frame(int level, Category c);

// Where the three none thumbnails stand while c's panel is open.
std::array<Place, 3> nones(int level, Category c);

// The right edge while c's panel is open: the button strip, and the category buttons (level1) or
// menus (levels 2-6) that c's handler parks. Nodes not listed stay where they were.
struct EdgeMove {
  enum Which { Strip, Button, FaceMenu, BodyMenu } which;
  Category button;  // Button only
  Place to;
};
std::vector<EdgeMove> right_edge(int level, Category c);

}  // namespace test_support
