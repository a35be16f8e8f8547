// The close button of the six rooms, in both views, after each panel of that view and with none
// open: what comes back, what is parked, and the one log line of level5 and level6.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "dressup/catalogue/catalogue.h"
#include "dressup/panels.h"
#include "dressup/room_panels.h"
#include "open_cases.h"
#include "room_fixture.h"

namespace panels_open_test {
namespace {

constexpr Pos k20k = P(20000, 20000);

// Thumbnails first..last of a category, parked at one place.
struct Parked {
  Category c;
  int first, last;
  Pos to;
};

// What one view brings back and parks.
struct ViewBack {
  std::vector<std::pair<Category, Pos>> buttons;  // level1's one-button menus
  std::optional<Pos> menu;                        // levels 2-6: that view's category menu
  std::vector<Parked> thumbnails;
  const char* log_line = nullptr;
};

struct CloseTable {
  Pos close_button;
  std::array<Pos, 3> nones;
  Pos strip;
  ViewBack half, full;
};

CloseTable close_table(int level) {
  switch (level) {
    case 1:
      return {P(20000, 2000),
              {k20k, k20k, k20k},
              D(685, 520),
              {{{EyeColour, D(688, 800)},
                {Lipstick, D(688, 718)},
                {Eyelash, D(688, 635)},
                {Eyebrow, D(688, 553)},
                {Hair, D(688, 470)},
                {Necklace, D(688, 388)},
                {Eyeshadow, D(688, 303)},
                {Earring, D(688, 220)}},
               std::nullopt,
               {{EyeColour, 1, 8, k20k},
                {Lipstick, 1, 8, k20k},
                {Eyelash, 1, 6, k20k},
                {Eyebrow, 1, 6, k20k},
                {Hair, 1, 5, k20k},
                {Necklace, 1, 4, k20k},
                {Eyeshadow, 1, 6, k20k},
                {Earring, 1, 4, k20k}}},
              {{{Dress, D(688, 620)},
                {Shoes, D(688, 535)},
                {SkinColour, D(688, 455)},
                {Background, D(688, 370)}},
               std::nullopt,
               {{Shoes, 1, 5, k20k},
                {Background, 1, 5, k20k},
                {SkinColour, 1, 4, k20k},
                {Dress, 1, 8, k20k}}}};
    case 2:
      return {P(20000, 2000),
              {k20k, k20k, k20k},
              D(650, 520),
              {{},
               D(660, 520),
               {{EyeColour, 1, 8, k20k},
                {Lipstick, 1, 8, k20k},
                {Eyelash, 1, 6, k20k},
                {Eyebrow, 1, 6, k20k},
                {Eyeshadow, 1, 6, k20k},
                {Earring, 1, 4, k20k},
                {Necklace, 1, 4, k20k}}},
              {{},
               D(660, 520),
               {{Shoes, 1, 5, k20k},
                {Hair, 1, 5, k20k},
                {Background, 1, 5, P(200000, 200000)},
                {Skirt, 1, 7, P(200000, 200000)},
                {Top, 1, 9, P(200000, 200000)}}}};
    case 3:
      return {P(20000, 2000),
              {k20k, P(2000, 2000), k20k},
              D(650, 520),
              {{},
               D(660, 520),
               {{EyeColour, 1, 8, k20k},
                {Lipstick, 1, 8, k20k},
                {Eyelash, 1, 6, k20k},
                {Eyebrow, 1, 6, k20k},
                {Eyeshadow, 1, 6, k20k},
                {Earring, 1, 4, k20k},
                {Necklace, 1, 4, k20k}}},
              {{},
               D(660, 520),
               {{Shoes, 1, 5, k20k},
                {Hair, 1, 5, k20k},
                {SkinColour, 1, 4, k20k},
                {Dress, 1, 8, k20k},
                {Background, 1, 5, P(20000, 2000)}}}};
    case 4:
      return {P(20000, 2000),
              {k20k, P(2000, 2000), k20k},
              D(650, 520),
              {{},
               D(660, 470),
               {{EyeColour, 1, 9, k20k},
                {Lipstick, 1, 9, k20k},
                {Eyelash, 1, 9, k20k},
                {Eyebrow, 1, 7, k20k},
                {Eyeshadow, 1, 9, k20k},
                {Earring, 1, 4, k20k},
                {Necklace, 1, 4, k20k},
                {Hair, 1, 5, k20k}}},
              {{},
               D(660, 470),
               {{Shoes, 1, 5, k20k},
                {SkinColour, 1, 4, k20k},
                {Background, 1, 5, k20k},
                {Top, 1, 9, k20k},
                {Skirt, 1, 9, k20k}}}};
    case 5:
      return {P(20000, 2000),
              {k20k, k20k, k20k},
              D(685, 520),
              {{},
               D(680, 520),
               {{EyeColour, 1, 9, k20k},
                {Lipstick, 1, 9, P(200000, 20000)},
                {Eyelash, 1, 6, k20k},
                {Eyebrow, 1, 6, k20k},
                {Eyeshadow, 1, 6, k20k},
                {Earring, 1, 4, k20k},
                {Necklace, 1, 4, k20k}}},
              {{},
               D(680, 520),
               {{Shoes, 1, 5, k20k},
                {Hair, 1, 5, k20k},
                {Background, 1, 5, k20k},
                {Bracelet, 1, 3, k20k},
                {Dress, 1, 9, k20k},
                {SkinColour, 1, 4, k20k}},
               "in closefalg2"}};
    default:
      return {k20k,
              {k20k, k20k, k20k},
              D(650, 520),
              {{},
               D(660, 490),
               {{EyeColour, 1, 9, k20k},
                {Lipstick, 1, 9, k20k},
                {Eyelash, 1, 9, k20k},
                {Eyebrow, 1, 9, k20k},
                {Eyeshadow, 1, 9, k20k},
                {Earring, 1, 4, k20k},
                {Necklace, 1, 4, k20k}}},
              {{},
               D(660, 490),
               {{Shoes, 1, 5, k20k},
                {Hair, 1, 5, k20k},
                {Background, 1, 5, k20k},
                {SkinColour, 1, 4, k20k},
                {Sweater, 1, 11, k20k},
                {Top, 1, 8, P(200000, 20000)},
                {Skirt, 1, 8, P(200000, 20000)}},
               "in closefalg2"}};
  }
}

// One close: the room, the view it is in, the panel open before (nullopt: none).
struct CloseCase {
  int level;
  int view_mode;
  std::optional<Category> opened;
};

std::vector<CloseCase> close_cases() {
  std::vector<CloseCase> out;
  for (int level = 1; level <= 6; ++level) {
    for (int mode : {1, 2}) {
      out.push_back({level, mode, std::nullopt});
      for (const dressup::CategoryCatalogue& cat : dressup::catalogue(level).categories) {
        if (is_face(level, cat.category) == (mode == 1)) out.push_back({level, mode, cat.category});
      }
    }
  }
  return out;
}

std::string close_name(const CloseCase& c, const Window& w) {
  std::string s = "level" + std::to_string(c.level) + "_view" + std::to_string(c.view_mode) + "_" +
                  (c.opened ? std::string(dressup::category_name(*c.opened)) : "nothing") + "_" +
                  w.name;
  for (char& ch : s)
    if (ch == ' ') ch = '_';
  return s;
}

class CloseRoomTest : public RoomTest {
 protected:
  // The close table's moves as wants: the frame always, `view` (in view mode `mode`) when set.
  void want_closed(const CloseTable& t, int mode, const ViewBack* view) {
    want_at(nodes().side_panel, k20k);
    want_at(nodes().close_button, t.close_button);
    want_at(nodes().button_strip, t.strip);
    for (std::size_t i = 0; i < 3; ++i) want_at(nodes().none_thumbnails[i], t.nones[i]);
    if (view == nullptr) return;
    for (const auto& [c, to] : view->buttons) {
      want_at(nodes().category_button_menus[dressup::index_of(c)], to);
    }
    if (view->menu) {
      want_at(mode == 1 ? nodes().face_menu : nodes().body_menu, *view->menu);
    }
    for (const Parked& p : view->thumbnails) {
      ASSERT_GE(thumbnail_count(p.c), p.last) << dressup::category_name(p.c);
      want_thumbnails_at(p.c, p.first, p.last, p.to);
    }
  }
};

class ClosePanelTest : public CloseRoomTest,
                       public ::testing::WithParamInterface<std::tuple<CloseCase, Window>> {};

TEST_P(ClosePanelTest, CloseButtonBringsTheViewBackAndParksEveryThumbnail) {
  const auto& [cc, w] = GetParam();
  ASSERT_NO_FATAL_FAILURE(build(cc.level, w));
  if (cc.view_mode == 2) ASSERT_NO_FATAL_FAILURE(show_full_view());
  if (cc.opened) open(*cc.opened);
  const auto before = snapshot(nodes());
  const CloseTable t = close_table(cc.level);
  const ViewBack& view = cc.view_mode == 1 ? t.half : t.full;
  const int logged = view.log_line ? log_count(view.log_line) : 0;
  const std::size_t log_size = log_lines().size();

  close();

  ASSERT_NO_FATAL_FAILURE(want_closed(t, cc.view_mode, &view));
  check_against(before);
  EXPECT_EQ(log_lines().size(), log_size + (view.log_line ? 1 : 0));
  if (view.log_line) EXPECT_EQ(log_count(view.log_line), logged + 1);

  // Closed: nothing of any panel is left on the window.
  const auto& n = nodes();
  for (std::size_t i = 0; i < dressup::kCategoryCount; ++i) {
    for (std::size_t k = 0; k < n.thumbnails[i].size(); ++k) {
      EXPECT_TRUE(outside(n.thumbnails[i][k]->position(), w))
          << dressup::kCategoryNames[i] << " thumbnail " << k + 1;
    }
  }
  for (const tarnix::Sprite* none : n.none_thumbnails) EXPECT_TRUE(outside(none->position(), w));
  EXPECT_TRUE(outside(n.side_panel->position(), w));
  EXPECT_TRUE(outside(n.close_button->position(), w));
  EXPECT_FALSE(outside(n.button_strip->position(), w));
}

INSTANTIATE_TEST_SUITE_P(Rooms, ClosePanelTest,
                         ::testing::Combine(::testing::ValuesIn(close_cases()),
                                            ::testing::Values(kDesignWindow, kLargeWindow)),
                         [](const auto& info) {
                           return close_name(std::get<0>(info.param), std::get<1>(info.param));
                         });

// A view mode other than 1 or 2 (the rooms never have one) only parks the frame and the strip.
TEST_F(CloseRoomTest, CloseRoutineWithAnotherViewModeOnlyParksTheFrame) {
  for (int level = 1; level <= 6; ++level) {
    SCOPED_TRACE(testing::Message() << "level" << level);
    ASSERT_NO_FATAL_FAILURE(build(level, kDesignWindow));
    open(EyeColour);
    const auto before = snapshot(nodes());
    const CloseTable t = close_table(level);
    dressup::close_panel(dressup::panels::room_panels(level), nodes(), 0, {768.0f, 1024.0f});
    ASSERT_NO_FATAL_FAILURE(want_closed(t, 0, nullptr));
    check_against(before);
    EXPECT_TRUE(log_lines().empty());
  }
}

}  // namespace
}  // namespace panels_open_test
