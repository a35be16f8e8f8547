// SPDX-License-Identifier: MIT
// Opening a panel clears the right edge: the button strip, the category buttons or menus, and the
// none thumbnails the panel does not show, each to its own parking position, as the panel
// expectations of tests/support say.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <vector>

#include "tests/panels/panel_test_support.h"
#include "tests/support/panel_expectations.h"

namespace panels_test {
namespace {

using test_support::EdgeMove;
using test_support::nones;
using test_support::panel_cases;
using test_support::PanelCase;
using test_support::right_edge;

// The right-edge expectation of one handler as table moves.
std::vector<Move> expected_edge(int level, Category c) {
  std::vector<Move> out;
  for (const EdgeMove& m : right_edge(level, c)) {
    switch (m.which) {
      case EdgeMove::Strip:
        out.push_back({kButtonStrip, m.to});
        break;
      case EdgeMove::Button:
        out.push_back({button(m.button), m.to});
        break;
      case EdgeMove::FaceMenu:
        out.push_back({kFaceMenu, m.to});
        break;
      case EdgeMove::BodyMenu:
        out.push_back({kBodyMenu, m.to});
        break;
    }
  }
  return out;
}

TEST(RightEdge, EveryHandlerParksTheStripAt20000) {
  for (int level : kLevels)
    for (const CategoryPanel& p : room_panels(level).panels)
      EXPECT_EQ(find_move(p.right_edge, kButtonStrip), parked(20000, 20000))
          << "level" << level << " " << dressup::category_name(p.category);
}

// level1: one parking position per button, whichever handler parks it.
TEST(RightEdge, Level1ParksButtonsByHandler) {
  for (const CategoryPanel& p : room_panels(1).panels) {
    EXPECT_TRUE(same_moves(p.right_edge, expected_edge(1, p.category)))
        << dressup::category_name(p.category) << " parks:\n"
        << describe(p.right_edge);
  }
}

// Levels 2-6: where each handler sends the two category menus; a menu not listed is left alone.
TEST(RightEdge, MenusOfLevels2To6) {
  for (const PanelCase& c : panel_cases()) {
    if (c.level == 1) continue;
    const auto& edge = panel(c.level, c.category).right_edge;
    const std::vector<Move> want = expected_edge(c.level, c.category);
    SCOPED_TRACE(testing::Message() << c << "\n" << describe(edge));
    EXPECT_EQ(find_move(edge, kFaceMenu), find_move(want, kFaceMenu));
    EXPECT_EQ(find_move(edge, kBodyMenu), find_move(want, kBodyMenu));
    EXPECT_EQ(edge.size(), want.size());
    if (is_face(c.level, c.category)) {
      EXPECT_EQ(find_move(edge, kFaceMenu), parked(200000, 200000));
      EXPECT_EQ(find_move(edge, kBodyMenu), std::nullopt);
    }
  }
}

// Where the none thumbnails a panel does not show are parked; the one it shows is not in its
// hidden list.
TEST(RightEdge, NoneThumbnailsNotShownByEveryPanel) {
  for (const PanelCase& c : panel_cases()) {
    const CategoryPanel& p = panel(c.level, c.category);
    const auto at = nones(c.level, c.category);
    SCOPED_TRACE(testing::Message() << c << "\n" << describe(p.hidden_nones));
    std::size_t hidden = 0;
    for (int k = 1; k <= 3; ++k) {
      const bool shown = at[k - 1].x_units == Units::Design;
      EXPECT_EQ(find_move(p.hidden_nones, none_thumbnail(k)),
                shown ? std::nullopt : std::optional<Place>(at[k - 1]))
          << "none " << k;
      hidden += !shown;
    }
    EXPECT_EQ(p.hidden_nones.size(), hidden);
  }
}

}  // namespace
}  // namespace panels_test
