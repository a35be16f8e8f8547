// SPDX-License-Identifier: MIT
// Category buttons of the six rooms, pressed in the view that shows them: what stands where and at
// which scale afterwards, on the design window and on two other windows (see Window).
#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "dressup/catalogue/catalogue.h"
#include "dressup/level2_layout.h"
#include "dressup/panels.h"
#include "dressup/princesses.h"
#include "dressup/room_panels.h"
#include "routine_room.h"
#include "tarnix/menu.h"
#include "tests/support/panel_expectations.h"
#include "tests/support/rooms.h"

namespace panels_open_test {
namespace {

using test_support::case_name;
using test_support::EdgeMove;
using test_support::frame;
using test_support::is_face;
using test_support::nones;
using test_support::panel_cases;
using test_support::PanelCase;
using test_support::right_edge;

// Builds the room and shows the view in which c's button stands.
class PanelRoomTest : public RoutineRoomTest {
 protected:
  void build_in_view(int level, Category c, const Window& w) {
    ASSERT_NO_FATAL_FAILURE(build(level, w));
    if (!is_face(level, c)) ASSERT_NO_FATAL_FAILURE(show_full_view());
  }
};

class OpenPanelTest : public PanelRoomTest,
                      public ::testing::WithParamInterface<std::tuple<PanelCase, Window>> {
 protected:
  void want_right_edge(int level, Category c) {
    for (const EdgeMove& m : right_edge(level, c)) {
      switch (m.which) {
        case EdgeMove::Strip:
          want_at(nodes().button_strip, m.to);
          break;
        case EdgeMove::Button:
          want_at(nodes().category_button_menus[dressup::index_of(m.button)], m.to);
          break;
        case EdgeMove::FaceMenu:
          want_at(nodes().face_menu, m.to);
          break;
        case EdgeMove::BodyMenu:
          want_at(nodes().body_menu, m.to);
          break;
      }
    }
  }

  // What a few handlers do besides the four steps.
  void want_extras(int level, Category c, std::optional<float> s) {
    struct Ninth {
      Category c;
      float window_x, design_y;
    };
    constexpr Ninth kNinth[] = {{EyeColour, 44544644.0f, 100},
                                {Lipstick, 7878645.0f, 85},
                                {Eyelash, 45454644.0f, 85},
                                {Eyeshadow, 4545454592.0f, 100}};
    if (level == 4) {
      for (const Ninth& n : kNinth) {
        if (n.c != c) continue;
        want_at(thumbnail(c, 9), Pos{n.window_x, n.design_y, false, true});
        if (s) want_scale(thumbnail(c, 9), *s);
      }
      if (c == Background) {
        want_thumbnails_at(SkinColour, 1, 4, P(20000, 20000));
        want_thumbnails_at(Shoes, 1, 5, P(20000, 20000));
      }
      if (c == Shoes) {
        want_thumbnails_at(SkinColour, 1, 4, P(20000, 20000));
        want_thumbnails_at(Background, 1, 5, P(20000, 20000));
      }
    }
    if (level == 6 && c == Eyeshadow) {
      for (int k = 7; k <= 9; ++k) want_scale(thumbnail(c, k), 0.25f);
    }
    // No top has been chosen yet: the skirt layer comes over the top.
    if (level == 2 && c == Top) want_at(nodes().full_layers[dressup::index_of(Skirt)], D(340, 332));
  }
};

TEST_P(OpenPanelTest, ButtonOpensItsPanelAndMovesNothingElse) {
  const auto& [pc, w] = GetParam();
  ASSERT_NO_FATAL_FAILURE(build_in_view(pc.level, pc.category, w));
  ASSERT_GE(thumbnail_count(pc.category), static_cast<int>(pc.thumbnails.size()));
  const auto before = snapshot(nodes());
  const std::size_t log_size = log_lines().size();

  open(pc.category);

  // No handler logs, level2's top panel included while no full-length top is worn.
  EXPECT_EQ(log_lines().size(), log_size);
  want_right_edge(pc.level, pc.category);
  const auto [panel, close] = frame(pc.level, pc.category);
  want_at(nodes().side_panel, panel);
  want_at(nodes().close_button, close);
  const auto none_at = nones(pc.level, pc.category);
  for (std::size_t i = 0; i < 3; ++i) want_at(nodes().none_thumbnails[i], none_at[i]);
  const std::optional<float> s = w.exact() ? pc.scale.exact : pc.scale.other;
  for (std::size_t k = 0; k < pc.thumbnails.size(); ++k) {
    tarnix::Sprite* t = thumbnail(pc.category, static_cast<int>(k + 1));
    want_at(t, pc.thumbnails[k]);
    // No scale set: the thumbnail keeps the axis scale it was created with.
    if (s) {
      want_scale(t, *s);
    } else {
      want_scale(t, w.fx, w.fy);
    }
  }
  want_extras(pc.level, pc.category, s);
  check_against(before);

  // On the window: the frame, the shown thumbnails and the panel's own none thumbnail only.
  const auto& n = nodes();
  for (std::size_t i = 0; i < dressup::kCategoryCount; ++i) {
    for (std::size_t k = 0; k < n.thumbnails[i].size(); ++k) {
      const bool shown = i == dressup::index_of(pc.category) && k < pc.thumbnails.size();
      EXPECT_EQ(!outside(n.thumbnails[i][k]->position(), w), shown)
          << dressup::kCategoryNames[i] << " thumbnail " << k + 1;
    }
  }
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(!outside(n.none_thumbnails[i]->position(), w),
              none_at[i].x_units == dressup::panels::Units::Design)
        << "none thumbnail " << i + 1;
  }
  EXPECT_TRUE(outside(n.button_strip->position(), w));

  // Pressing it again (the panel hides the button, but the handler allows it) changes nothing.
  const auto after = snapshot(nodes());
  open(pc.category);
  check_against(after);
}

INSTANTIATE_TEST_SUITE_P(Rooms, OpenPanelTest,
                         ::testing::Combine(::testing::ValuesIn(panel_cases()),
                                            ::testing::Values(kDesignWindow, kLargeWindow,
                                                              kTallWindow)),
                         [](const auto& info) {
                           return case_name(std::get<0>(info.param)) + "_" +
                                  std::get<1>(info.param).name;
                         });

// Every category of every room has a case above, and no room has a category without one.
TEST(OpenPanelCases, CoverEveryCategoryOfEveryRoom) {
  for (int level = 1; level <= dressup::kPrincessCount; ++level) {
    for (const dressup::CategoryCatalogue& cat : dressup::catalogue(level).categories) {
      int found = 0;
      for (const PanelCase& pc : panel_cases())
        found += pc.level == level && pc.category == cat.category;
      EXPECT_EQ(found, 1) << "level" << level << " " << dressup::category_name(cat.category);
    }
  }
}

// The values a window other than exactly 768 × 1024 gets, named one by one.
TEST_F(RoutineRoomTest, LargeWindowTakesTheSecondScaleAndKeepsUnscaledThumbnails) {
  struct Case {
    int level;
    Category c;
    float scale;
  };
  const Case cases[] = {{1, Background, 0.4f}, {1, Shoes, 0.41f},   {1, Eyeshadow, 0.35f},
                        {1, Hair, 0.4f},       {4, Eyelash, 0.25f}, {1, Dress, 0.35f},
                        {1, Earring, 2.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "level" << c.level << " " << dressup::category_name(c.c));
    ASSERT_NO_FATAL_FAILURE(build(c.level, kLargeWindow));
    if (!is_face(c.level, c.c)) ASSERT_NO_FATAL_FAILURE(show_full_view());
    open(c.c);
    EXPECT_FLOAT_EQ(thumbnail(c.c, 1)->scale_x(), c.scale);
    EXPECT_FLOAT_EQ(thumbnail(c.c, 1)->scale_y(), c.scale);
  }
}

// level4's background and shoes panels also clear the other body thumbnails off the panel. Run
// straight after another panel (the handler allows it) so that the clearing shows.
TEST_F(RoutineRoomTest, Level4BackgroundAndShoesPanelsClearOtherBodyThumbnails) {
  struct Case {
    Category before, opened, cleared;
    int count;
  };
  const Case cases[] = {{SkinColour, Background, SkinColour, 4},
                        {Shoes, Background, Shoes, 5},
                        {SkinColour, Shoes, SkinColour, 4},
                        {Background, Shoes, Background, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << dressup::category_name(c.opened) << " after "
                                    << dressup::category_name(c.before));
    ASSERT_NO_FATAL_FAILURE(build(4, kDesignWindow));
    ASSERT_NO_FATAL_FAILURE(show_full_view());
    open(c.before);
    open(c.opened);
    ASSERT_EQ(thumbnail_count(c.cleared), c.count);
    for (int k = 1; k <= c.count; ++k) {
      EXPECT_EQ(thumbnail(c.cleared, k)->position(), (tarnix::Vec2{20000, 20000})) << k;
    }
  }
}

// level2 has no skin colour button; its handler exists and changes nothing.
TEST_F(RoutineRoomTest, Level2SkinColourHandlerChangesNothing) {
  for (const Window& w : {kDesignWindow, kLargeWindow}) {
    ASSERT_NO_FATAL_FAILURE(build(2, w));
    const auto before = snapshot(nodes());
    room().change_char_color();
    check_against(before);
    EXPECT_TRUE(log_lines().empty());
  }
}

// A category the room has no panel for (level2's skin colour, or one the princess lacks) opens
// nothing, whichever handler asks.
TEST_F(RoutineRoomTest, RoutineOpensNothingWithoutAPanel) {
  for (int level = 1; level <= dressup::kPrincessCount; ++level) {
    ASSERT_NO_FATAL_FAILURE(build(level, kDesignWindow));
    const auto before = snapshot(nodes());
    for (std::size_t i = 0; i < dressup::kCategoryCount; ++i) {
      const auto c = static_cast<Category>(i);
      const bool has_panel =
          dressup::catalogue(level).find(c) != nullptr && !(level == 2 && c == SkinColour);
      if (has_panel) continue;
      EXPECT_FALSE(
          dressup::open_panel(dressup::panels::room_panels(level), nodes(), c, {768.0f, 1024.0f}))
          << "level" << level << " " << dressup::category_name(c);
    }
    check_against(before);
  }
}

// level2's top panel decides the full-view skirt layer from the top worn: tops 1-3 are full length.
// The fixture's pictures give the thumbnails boxes, so that touches can hit them.
class Level2TopPanelTest : public PanelRoomTest {
 protected:
  // Touches top thumbnail k on the open top panel, as the player does.
  void wear_top(int k) {
    const tarnix::Vec2 world = thumbnail(Top, k)->position();
    room().touches_began({tarnix::Touch{1, tarnix::engine().director().convert_to_ui(world)}});
    ASSERT_EQ(room().selected(Top), k);
  }

  tarnix::Sprite* skirt_layer() { return nodes().full_layers[dressup::index_of(Skirt)]; }
};

TEST_F(Level2TopPanelTest, FullLengthTopKeepsTheSkirtLayerAway) {
  ASSERT_NO_FATAL_FAILURE(build_in_view(2, Top, kDesignWindow));
  struct Step {
    int top;
    bool full_length;
  };
  for (const Step step : {Step{2, true}, Step{5, false}, Step{1, true}, Step{9, false},
                          Step{3, true}, Step{4, false}}) {
    SCOPED_TRACE(testing::Message() << "top " << step.top);
    open(Top);
    ASSERT_NO_FATAL_FAILURE(wear_top(step.top));
    const int dress_flags = log_count("in dress flag");
    open(Top);
    EXPECT_EQ(log_count("in dress flag"), dress_flags + (step.full_length ? 1 : 0));
    const tarnix::Vec2 want =
        step.full_length ? tarnix::Vec2{20000, 20000} : tarnix::Vec2{340, 332};
    EXPECT_FLOAT_EQ(skirt_layer()->position().x, want.x);
    EXPECT_FLOAT_EQ(skirt_layer()->position().y, want.y);
  }
}

// A skirt chosen over a long top swaps in a short top: reopening the top panel keeps that skirt.
TEST_F(Level2TopPanelTest, SkirtChosenOverALongTopStaysWhenTheTopPanelOpens) {
  ASSERT_NO_FATAL_FAILURE(build_in_view(2, Top, kDesignWindow));
  open(Top);
  ASSERT_NO_FATAL_FAILURE(wear_top(2));
  open(Skirt);
  const tarnix::Vec2 skirt3 = thumbnail(Skirt, 3)->position();
  room().touches_began({tarnix::Touch{1, tarnix::engine().director().convert_to_ui(skirt3)}});
  ASSERT_EQ(room().top_choice(), 0);
  const int dress_flags = log_count("in dress flag");
  open(Top);
  EXPECT_EQ(log_count("in dress flag"), dress_flags);
  EXPECT_FLOAT_EQ(skirt_layer()->position().x, 340);
  EXPECT_FLOAT_EQ(skirt_layer()->position().y, 332);
}

// The top panel's skirt step reads the top index it is given, whatever the room's own state.
TEST_F(Level2TopPanelTest, RoutineTakesTheTopIndexItIsGiven) {
  ASSERT_NO_FATAL_FAILURE(build_in_view(2, Top, kLargeWindow));
  for (int top = 0; top <= 9; ++top) {
    SCOPED_TRACE(testing::Message() << "top " << top);
    const bool full_length = top >= 1 && top <= 3;
    const int dress_flags = log_count("in dress flag");
    const tarnix::Size window{kLargeWindow.w, kLargeWindow.h};
    EXPECT_TRUE(dressup::open_panel(dressup::panels::room_panels(2), nodes(), Top, window));
    dressup::place_skirt_for_top_panel(nodes(), *dressup::layout::room2::kLayout.coupling, window,
                                       top);
    EXPECT_EQ(log_count("in dress flag"), dress_flags + (full_length ? 1 : 0));
    // Parked unscaled; shown at the design point scaled to the 1536 × 2048 window.
    const tarnix::Vec2 want = full_length ? tarnix::Vec2{20000, 20000} : tarnix::Vec2{680, 664};
    EXPECT_FLOAT_EQ(skirt_layer()->position().x, want.x);
    EXPECT_FLOAT_EQ(skirt_layer()->position().y, want.y);
  }
}

}  // namespace
}  // namespace panels_open_test
