// SPDX-License-Identifier: MIT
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
#include "dressup/princesses.h"
#include "dressup/room_panels.h"
#include "routine_room.h"
#include "tests/support/close_expectations.h"
#include "tests/support/rooms.h"

namespace panels_open_test {
namespace {

using test_support::close_expectation;
using test_support::CloseExpectation;
using test_support::is_face;
using test_support::ParkedThumbnails;
using test_support::ViewCloseExpectation;

// One close: the room, the view it is in, the panel open before (nullopt: none).
struct CloseCase {
  int level;
  int view_mode;
  std::optional<Category> opened;
};

std::vector<CloseCase> close_cases() {
  std::vector<CloseCase> out;
  for (int level = 1; level <= dressup::kPrincessCount; ++level) {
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

class CloseRoomTest : public RoutineRoomTest {
 protected:
  // The close table's moves as wants: the frame always, `view` (in view mode `mode`) when set.
  void want_closed(const CloseExpectation& t, int mode, const ViewCloseExpectation* view) {
    want_at(nodes().side_panel, P(20000, 20000));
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
    for (const ParkedThumbnails& p : view->thumbnails) {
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
  const CloseExpectation t = close_expectation(cc.level);
  const ViewCloseExpectation& view = *t.for_view(cc.view_mode);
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
  for (int level = 1; level <= dressup::kPrincessCount; ++level) {
    SCOPED_TRACE(testing::Message() << "level" << level);
    ASSERT_NO_FATAL_FAILURE(build(level, kDesignWindow));
    open(EyeColour);
    const auto before = snapshot(nodes());
    const CloseExpectation t = close_expectation(level);
    dressup::close_panel(dressup::panels::room_panels(level), nodes(), 0, {768.0f, 1024.0f});
    ASSERT_NO_FATAL_FAILURE(want_closed(t, 0, nullptr));
    check_against(before);
    EXPECT_TRUE(log_lines().empty());
  }
}

}  // namespace
}  // namespace panels_open_test
