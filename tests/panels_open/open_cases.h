// What each category button of each room leaves on screen, written out afresh from the room
// designs: the panel frame, the thumbnail points and scales, the none thumbnails and the right
// edge.
#pragma once

#include <array>
#include <initializer_list>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "room_fixture.h"

namespace panels_open_test {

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
  std::vector<Pos> thumbnails;
  Scale scale;
};

inline std::vector<Pos> col(float x, std::initializer_list<float> ys) {
  std::vector<Pos> out;
  for (float y : ys) out.push_back(D(x, y));
  return out;
}
inline std::vector<Pos> pts(std::initializer_list<std::array<float, 2>> xy) {
  std::vector<Pos> out;
  for (const auto& p : xy) out.push_back(D(p[0], p[1]));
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

// Face categories show their button in the half character view, the others in the full one.
bool is_face(int level, Category c);

// Side panel and close button while c's panel is open.
std::array<Pos, 2> frame(int level, Category c);

// Where the three none thumbnails stand while c's panel is open.
std::array<Pos, 3> nones(int level, Category c);

// The right edge while c's panel is open: the button strip, and the category buttons (level1) or
// menus (levels 2-6) that c's handler parks. Nodes not listed stay where they were.
struct EdgeMove {
  enum Which { Strip, Button, FaceMenu, BodyMenu } which;
  Category button;  // Button only
  Pos to;
};
std::vector<EdgeMove> right_edge(int level, Category c);

}  // namespace panels_open_test
