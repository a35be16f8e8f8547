// SPDX-License-Identifier: MIT
// Invariants over every room's tables: one panel per category, panel points distinct and on screen,
// every parking position off screen, and close and open covering what the panel states require.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tests/panels/panel_test_support.h"

namespace panels_test {
namespace {

// Checks the panel tables as plain data: no room is built and no panel is opened. Each test walks
// the levels of kLevels, fetches the room's table with room_panels and compares it with the
// category lists of room_categories or with the window bounds. Opening tables are checked first,
// then the close tables, whose thumbnail ranges are compared with what the opening tables can
// place. The tests share no state, so they can run in any order.
std::vector<Category> all_categories(int level) {
  auto cats = room_categories(level);
  // Body categories follow the face ones, so the result is not in category order; its callers use
  // only the size and the members.
  cats.face.insert(cats.face.end(), cats.body.begin(), cats.body.end());
  return cats.face;
}

bool off_screen(Place p) {
  // Only the node's position is tested, not its picture's extent. inside_window includes its
  // edges, so a point exactly on the border counts as on screen.
  return !inside_window(resolve(p, 768, 1024));
}

TEST(PanelSweep, LookupMatchesLevel) {
  for (int level : kLevels) EXPECT_EQ(room_panels(level).level, level);
}

TEST(PanelSweep, ExactlyOnePanelPerCategoryOfTheRoom) {
  for (int level : kLevels) {
    const RoomPanels& room = room_panels(level);
    const auto cats = all_categories(level);
    // Needed beside the count below: a stray panel for a category the room lacks leaves each count
    // at 1 and shows only in the size.
    EXPECT_EQ(room.panels.size(), cats.size()) << "level" << level;
    for (Category c : cats) {
      const auto n = std::count_if(room.panels.begin(), room.panels.end(),
                                   [&](const CategoryPanel& p) { return p.category == c; });
      EXPECT_EQ(n, 1) << "level" << level << " " << dressup::category_name(c);
    }
    // Kept in category order, so a walk over the table meets them as the catalogue lists them.
    EXPECT_TRUE(std::is_sorted(room.panels.begin(), room.panels.end(),
                               [](const CategoryPanel& a, const CategoryPanel& b) {
                                 // A strict less-than lets equal neighbours pass as sorted;
                                 // duplicates are caught by the count and size checks above.
                                 return dressup::index_of(a.category) <
                                        dressup::index_of(b.category);
                               }))
        << "level" << level;
  }
}

TEST(PanelSweep, PanelPointsAreDistinctDesignPointsOnScreen) {
  for (int level : kLevels) {
    for (const CategoryPanel& p : room_panels(level).panels) {
      SCOPED_TRACE(testing::Message()
                   << "level" << level << " " << dressup::category_name(p.category));
      for (std::size_t i = 0; i < p.thumbnails.size(); ++i) {
        const Place& a = p.thumbnails[i];
        // At 768 × 1024 a point in window units could pass the on-screen check too, but it would
        // not scale: design point (340, 332) becomes (680, 664) at 1536 × 2048.
        EXPECT_EQ(a.x_units, Units::Design);
        EXPECT_EQ(a.y_units, Units::Design);
        EXPECT_TRUE(inside_window(resolve(a, 768, 1024))) << "thumbnail " << i + 1;
        for (std::size_t j = i + 1; j < p.thumbnails.size(); ++j)
          EXPECT_NE(a, p.thumbnails[j]) << "thumbnails " << i + 1 << " and " << j + 1;
      }
      EXPECT_TRUE(inside_window(resolve(p.frame.side_panel, 768, 1024)));
      EXPECT_TRUE(inside_window(resolve(p.frame.close_button, 768, 1024)));
      // Index 0 means the panel shows no none thumbnail, so there is no position to check.
      if (p.none.index != 0) {
        EXPECT_TRUE(inside_window(resolve(p.none.at, 768, 1024)));
      }
    }
  }
}

TEST(PanelSweep, EverythingAPanelParksLandsOffScreen) {
  for (int level : kLevels) {
    const RoomPanels& room = room_panels(level);
    for (const CategoryPanel& p : room.panels) {
      SCOPED_TRACE(testing::Message()
                   << "level" << level << " " << dressup::category_name(p.category));
      // An extra move may therefore only park nodes, not place one on screen.
      for (auto moves : {p.right_edge, p.hidden_nones, p.extra})
        for (const Move& m : moves) EXPECT_TRUE(off_screen(m.to)) << m.node << " " << m.to;
    }
    for (const ViewClose* view : {&room.close.half, &room.close.full})
      for (const Move& m : view->parking) EXPECT_TRUE(off_screen(m.to)) << m.node;
    for (const Move& m : room.close.common) {
      const bool returns = m.node == kButtonStrip;
      // Checked both ways: the button strip must come back on screen, and every other common move
      // must end off it.
      EXPECT_EQ(off_screen(m.to), !returns) << "level" << level << " " << m.node;
    }
  }
}

// While a panel is open no category button of the current view may be left on screen.
TEST(PanelSweep, EveryPanelClearsTheButtonsOfItsView) {
  for (int level : kLevels) {
    const auto cats = room_categories(level);
    for (const CategoryPanel& p : room_panels(level).panels) {
      SCOPED_TRACE(testing::Message()
                   << "level" << level << " " << dressup::category_name(p.category));
      const bool face = is_face(level, p.category);
      if (level == 1) {
        // level1 parks its buttons one by one, the opened category's own included; the other
        // levels move a whole menu at once.
        for (Category b : face ? cats.face : cats.body)
          EXPECT_TRUE(find_move(p.right_edge, button(b)).has_value()) << dressup::category_name(b);
      } else {
        EXPECT_TRUE(find_move(p.right_edge, face ? kFaceMenu : kBodyMenu).has_value());
      }
      // Thumbnail moves belong in extra, the only move list the close coverage test reads when it
      // works out how far a panel reaches.
      for (const Move& m : p.right_edge) EXPECT_NE(m.node.role, Role::Thumbnails);
    }
  }
}

TEST(PanelSweep, EveryPanelPlacesOrParksEachNoneThumbnailOnce) {
  for (int level : kLevels) {
    for (const CategoryPanel& p : room_panels(level).panels) {
      for (int k = 1; k <= 3; ++k) {
        const int hidden = static_cast<int>(
            std::count_if(p.hidden_nones.begin(), p.hidden_nones.end(),
                          [&](const Move& m) { return m.node == none_thumbnail(k); }));
        // With index 2, thumbnail 2 must be absent from the hidden list and 1 and 3 listed once
        // each; with index 0 all three must be listed. A double entry gives 2 and fails.
        EXPECT_EQ(hidden + (p.none.index == k ? 1 : 0), 1)
            << "level" << level << " " << dressup::category_name(p.category) << " none " << k;
      }
    }
  }
}

// Each close branch parks every thumbnail its view's panels can have placed, and nothing else.
TEST(PanelSweep, CloseCoversEveryThumbnailOfTheView) {
  for (int level : kLevels) {
    const RoomPanels& room = room_panels(level);
    const auto cats = room_categories(level);
    for (int mode : {1, 2}) {
      const auto& view_cats = mode == 1 ? cats.face : cats.body;
      const auto& parking = room.close.for_view(mode)->parking;
      // Together with the lookup of each category below, equal sizes leave no room for an
      // additional move.
      EXPECT_EQ(parking.size(), view_cats.size()) << "level" << level << " view " << mode;
      for (Category c : view_cats) {
        SCOPED_TRACE(testing::Message()
                     << "level" << level << " view " << mode << " " << dressup::category_name(c));
        const auto it = std::find_if(parking.begin(), parking.end(), [&](const Move& m) {
          return m.node.role == Role::Thumbnails && m.node.category == c;
        });
        // Fatal because the iterator is dereferenced next; a failure ends the test, so later views
        // and levels go unchecked.
        ASSERT_NE(it, parking.end());
        EXPECT_EQ(it->node.first, 1);
        const CategoryPanel& p = panel(level, c);
        // Extra moves of the panel's own category can reach past the shown thumbnails: with 8
        // shown and an extra move for number 9, close must park at least 1 to 9. Extra moves of
        // other categories do not count here.
        int reached = p.shown();
        for (const Move& m : p.extra)
          if (m.node.category == c) reached = std::max<int>(reached, m.node.last);
        EXPECT_GE(it->node.last, reached);
      }
    }
  }
}

}  // namespace
}  // namespace panels_test
