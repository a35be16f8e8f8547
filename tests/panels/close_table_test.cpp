// SPDX-License-Identifier: MIT
// closepanel of every room's table: what it parks, what it brings back for each view mode, and its
// log line, against the close expectations of tests/support.
#include <gtest/gtest.h>

#include <vector>

#include "tests/panels/panel_test_support.h"
#include "tests/support/close_expectations.h"

namespace panels_test {
namespace {

using test_support::close_expectation;
using test_support::CloseExpectation;
using test_support::ParkedThumbnails;
using test_support::ViewCloseExpectation;

// These moves sit in the table's common part, outside the half and full views, so one expected
// list per room covers closing in either view mode.
TEST(ClosePanel, FrameStripAndNoneThumbnails) {
  for (int level : kLevels) {
    const CloseExpectation e = close_expectation(level);
    const auto& common = room_panels(level).close.common;
    std::vector<Move> want = {{kSidePanel, parked(20000, 20000)},
                              {kCloseButton, e.close_button},
                              {kButtonStrip, e.strip}};
    // None thumbnails are numbered from 1 but the expected places are indexed from 0, so k = 3
    // pairs none_thumbnail(3) with e.nones[2].
    for (int k = 1; k <= 3; ++k) want.push_back({none_thumbnail(k), e.nones[k - 1]});
    EXPECT_TRUE(same_moves(common, want)) << "level" << level << "\n" << describe(common);
  }
}

// Turns each expected category and place into a move of that category's button, giving a list that
// same_moves can compare with a view's returns.
std::vector<Move> buttons_back(const ViewCloseExpectation& v) {
  std::vector<Move> out;
  for (const auto& [c, to] : v.buttons) out.push_back({button(c), to});
  return out;
}

// Level 1 brings back its category buttons one by one, while the other rooms bring back a single
// menu node per view, hence the separate test.
TEST(ClosePanel, Level1ButtonsComeBack) {
  const ClosePanel& close = room_panels(1).close;
  const CloseExpectation e = close_expectation(1);
  EXPECT_TRUE(same_moves(close.half.returns, buttons_back(e.half))) << describe(close.half.returns);
  EXPECT_TRUE(same_moves(close.full.returns, buttons_back(e.full))) << describe(close.full.returns);
}

TEST(ClosePanel, MenusComeBackInLevels2To6) {
  for (int level : {2, 3, 4, 5, 6}) {
    const ClosePanel& close = room_panels(level).close;
    const CloseExpectation e = close_expectation(level);
    // Both menu places are dereferenced below, so a missing one has to end the test here; the
    // levels after it then go unchecked.
    ASSERT_TRUE(e.half.menu && e.full.menu) << "level" << level;
    EXPECT_TRUE(same_moves(close.half.returns, {{kFaceMenu, *e.half.menu}})) << "level" << level;
    EXPECT_TRUE(same_moves(close.full.returns, {{kBodyMenu, *e.full.menu}})) << "level" << level;
  }
}

TEST(ClosePanel, ThumbnailsParkedPerViewMode) {
  for (int level : kLevels) {
    for (int mode : {1, 2}) {
      const ViewClose* view = room_panels(level).close.for_view(mode);
      // Mode 1 selects the half view and mode 2 the full view; any other mode yields null, which
      // must not reach the dereference below.
      ASSERT_NE(view, nullptr);
      const CloseExpectation e = close_expectation(level);
      std::vector<Move> want;
      for (const ParkedThumbnails& p : e.for_view(mode)->thumbnails) {
        // One move covers a whole run of thumbnails, first to last inclusive, sent to a single
        // place.
        want.push_back({thumbnails(p.c, p.first, p.last), p.to});
      }
      EXPECT_TRUE(same_moves(view->parking, want)) << "level" << level << " view " << mode << "\n"
                                                   << describe(view->parking);
    }
  }
}

// Only the full view of level5 and level6 logs ("in closefalg2").
TEST(ClosePanel, LogLineOnlyInTheFullViewOfLevels5And6) {
  for (int level : kLevels) {
    const ClosePanel& close = room_panels(level).close;
    const CloseExpectation e = close_expectation(level);
    EXPECT_EQ(close.half.log_line, nullptr) << "level" << level;
    EXPECT_EQ(e.half.log_line, nullptr) << "level" << level;
    // The expectation decides which rooms log. The null check comes first because EXPECT_STREQ
    // compares the text, not the pointers.
    if (e.full.log_line != nullptr) {
      ASSERT_NE(close.full.log_line, nullptr) << "level" << level;
      EXPECT_STREQ(close.full.log_line, e.full.log_line);
    } else {
      EXPECT_EQ(close.full.log_line, nullptr) << "level" << level;
    }
  }
}

// Addresses are compared, so for_view must hand out the table's own views, not equal copies. A
// null result means no view-specific parking, returns or log line.
TEST(ClosePanel, OtherViewModesRunOnlyTheCommonMoves) {
  const ClosePanel& close = room_panels(3).close;
  EXPECT_EQ(close.for_view(1), &close.half);
  EXPECT_EQ(close.for_view(2), &close.full);
  for (int mode : {0, 3, -1}) EXPECT_EQ(close.for_view(mode), nullptr);
}

}  // namespace
}  // namespace panels_test
