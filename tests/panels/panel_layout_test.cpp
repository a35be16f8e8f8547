// SPDX-License-Identifier: MIT
// Opening a panel: thumbnail counts, points, scales, frames and none thumbnails of every room's
// table, checked against the panel expectations of tests/support (typed there, not read from the
// tables).
#include <gtest/gtest.h>

#include <iterator>
#include <optional>

#include "dressup/level1_layout.h"
#include "dressup/level2_layout.h"
#include "dressup/level3_layout.h"
#include "dressup/level4_layout.h"
#include "dressup/level5_layout.h"
#include "dressup/level6_layout.h"
#include "dressup/princesses.h"
#include "tests/panels/panel_test_support.h"
#include "tests/support/panel_expectations.h"

namespace panels_test {
namespace {

using test_support::frame;
using test_support::nones;
using test_support::panel_cases;
using test_support::PanelCase;

TEST(PanelPlaces, ResolveScalesOnlyDesignAxes) {
  EXPECT_EQ(resolve(design(645, 470), 1536, 2048), (WindowPoint{1290, 940}));
  EXPECT_EQ(resolve(design(645, 470), 768, 1024), (WindowPoint{645, 470}));
  EXPECT_EQ(resolve(parked(20000, 2000), 1536, 2048), (WindowPoint{20000, 2000}));
  EXPECT_EQ(resolve(window_x_design_y(44544644, 100), 1536, 2048), (WindowPoint{44544644, 200}));
}

std::size_t panel_count() {
  std::size_t n = 0;
  for (int level : kLevels) n += room_panels(level).panels.size();
  return n;
}

// The tables are plain constants: the resource generator may read them at compile time.
static_assert(room_panels(1).find(dressup::Category::Dress)->shown() == 8);
static_assert(thumbnail_sizing(4, dressup::Category::Eyelash)->scale == 0.75f);

// Number of thumbnails each panel lays out, and their design points, from the panel expectations.
TEST(PanelThumbnails, EveryPanelShowsItsCount) {
  EXPECT_EQ(panel_cases().size(), panel_count());
  for (const PanelCase& c : panel_cases())
    EXPECT_EQ(panel(c.level, c.category).shown(), static_cast<int>(c.thumbnails.size())) << c;
}

TEST(PanelThumbnails, EveryDesignPoint) {
  for (const PanelCase& c : panel_cases()) {
    const auto& pts = panel(c.level, c.category).thumbnails;
    ASSERT_EQ(pts.size(), c.thumbnails.size()) << c;
    for (std::size_t k = 0; k < pts.size(); ++k)
      EXPECT_EQ(pts[k], c.thumbnails[k]) << c << " " << k + 1;
  }
}

// Same proportions, one axis off by a unit, and a small phone all count as "any other window".
constexpr float kOtherWindows[][2] = {{1536, 2048}, {767, 1024}, {768, 1025}, {320, 480}};

// Every panel: two values (exact window / any other), one value, or none (the scale is left alone).
TEST(PanelScale, ExactWindowTestAndOtherWindows) {
  EXPECT_EQ(panel_cases().size(), panel_count());
  for (const PanelCase& c : panel_cases()) {
    const ThumbnailScale& s = panel(c.level, c.category).scale;
    SCOPED_TRACE(testing::Message() << c);
    EXPECT_EQ(s.at(768, 1024), c.scale.exact);
    for (const auto& w : kOtherWindows)
      EXPECT_EQ(s.at(w[0], w[1]), c.scale.other) << w[0] << "x" << w[1];
  }
}

TEST(PanelScale, ScaledThumbnailsBeyondTheShownOnes) {
  // level4's ninth thumbnails and level6's eyeshadow 7-9 take the scale without being laid out.
  for (Category c : {EyeColour, Lipstick, Eyelash, Eyeshadow}) EXPECT_EQ(panel(4, c).scaled(), 9);
  EXPECT_EQ(panel(4, Eyebrow).scaled(), 7);
  EXPECT_EQ(panel(6, Eyeshadow).scaled(), 9);
  EXPECT_EQ(panel(1, Dress).scaled(), 8);  // the ninth dress is neither placed nor scaled
}

TEST(PanelFrame, SidePanelAndCloseButtonOfEveryPanel) {
  for (const PanelCase& c : panel_cases()) {
    const CategoryPanel& p = panel(c.level, c.category);
    const auto [side_panel, close_button] = frame(c.level, c.category);
    SCOPED_TRACE(testing::Message() << c);
    EXPECT_EQ(p.frame.side_panel, side_panel);
    EXPECT_EQ(p.frame.close_button, close_button);
  }
}

// The one none thumbnail a panel shows stands at a design point; the others are parked.
TEST(PanelFrame, OnlyNecklaceEarringBraceletAndSweaterShowANoneThumbnail) {
  for (const PanelCase& c : panel_cases()) {
    const CategoryPanel& p = panel(c.level, c.category);
    const auto at = nones(c.level, c.category);
    int shown = 0;
    for (int k = 1; k <= 3; ++k)
      if (at[k - 1].x_units == Units::Design) shown = k;
    SCOPED_TRACE(testing::Message() << c);
    EXPECT_EQ(p.none.index, shown);
    if (shown != 0) {
      EXPECT_EQ(p.none.at, at[shown - 1]);
    }
    const bool may_show = c.category == Necklace || c.category == Earring ||
                          c.category == Bracelet || c.category == Sweater;
    EXPECT_TRUE(shown == 0 || may_show);
  }
}

struct NinthCase {
  Category category;
  float x;  // window units
  float y;  // design units
};

constexpr NinthCase kLevel4Ninths[] = {
    {EyeColour, 44544644.0f, 100},
    {Lipstick, 7878645.0f, 85},
    {Eyelash, 45454644.0f, 85},
    {Eyeshadow, 4545454592.0f, 100},
};

TEST(PanelExtras, Level4SendsNinthThumbnailsFarRight) {
  for (const auto& c : kLevel4Ninths) {
    const CategoryPanel& p = panel(4, c.category);
    SCOPED_TRACE(dressup::category_name(c.category));
    ASSERT_EQ(p.extra.size(), 1u);
    EXPECT_EQ(p.extra[0].node, thumbnails(c.category, 9, 9));
    EXPECT_EQ(p.extra[0].to, (Place{c.x, c.y, Units::Window, Units::Design}));
    // x stays put on any window, y follows the window height.
    EXPECT_EQ(resolve(p.extra[0].to, 1536, 2048), (WindowPoint{c.x, 2 * c.y}));
    EXPECT_GT(resolve(p.extra[0].to, 768, 1024).x, 1e6f);
  }
  EXPECT_TRUE(panel(4, Eyebrow).extra.empty());
}

TEST(PanelExtras, Level4BackgroundAndShoesClearOtherBodyThumbnails) {
  EXPECT_TRUE(
      same_moves(panel(4, Background).extra, {{thumbnails(SkinColour, 1, 4), parked(20000, 20000)},
                                              {thumbnails(Shoes, 1, 5), parked(20000, 20000)}}))
      << describe(panel(4, Background).extra);
  EXPECT_TRUE(
      same_moves(panel(4, Shoes).extra, {{thumbnails(SkinColour, 1, 4), parked(20000, 20000)},
                                         {thumbnails(Background, 1, 5), parked(20000, 20000)}}))
      << describe(panel(4, Shoes).extra);
  for (Category c : {SkinColour, Top, Skirt, Hair}) EXPECT_TRUE(panel(4, c).extra.empty());
}

TEST(PanelExtras, NoOtherRoomHasExtraMoves) {
  for (int level : {1, 2, 3, 5, 6})
    for (const CategoryPanel& p : room_panels(level).panels)
      EXPECT_TRUE(p.extra.empty()) << "level" << level << " " << dressup::category_name(p.category);
}

// The skirt step of level2's top panel is part of the room's top/skirt coupling: full-length tops
// 1-3 send the skirt to (20000, 20000) with a log line, any other top to (340, 332).
TEST(PanelQuirks, Level2TopPanelMovesTheSkirtLayer) {
  namespace layout = dressup::layout;
  const layout::TopSkirtCoupling* rule = layout::room2::kLayout.coupling;
  ASSERT_NE(rule, nullptr);
  EXPECT_TRUE(rule->top_panel_moves_skirt);
  EXPECT_EQ(rule->first_long_top, 1);
  EXPECT_EQ(rule->last_long_top, 3);
  EXPECT_STREQ(rule->top_panel_log, "in dress flag");
  EXPECT_EQ(layout::kPark, parked(20000, 20000));
  EXPECT_EQ(rule->skirt_place, design(340, 332));
  for (const dressup::Princess& row : dressup::kPrincesses) {
    const layout::RoomLayout* room = row.layout;
    if (room->level == 2) continue;
    EXPECT_TRUE(room->coupling == nullptr || !room->coupling->top_panel_moves_skirt)
        << "level" << room->level;
  }
}

TEST(PanelQuirks, Level2SkinColourHandlerIsInert) {
  EXPECT_TRUE(room_panels(2).is_inert(SkinColour));
  EXPECT_EQ(room_panels(2).find(SkinColour), nullptr);
  for (int level : kLevels)
    for (Category c : {EyeColour, SkinColour, Top, Background})
      if (!(level == 2 && c == SkinColour)) {
        EXPECT_FALSE(room_panels(level).is_inert(c));
      }
}

TEST(ThumbnailSizingForGenerator, PointsAndScaleOnTheDesignWindow) {
  const auto bg = thumbnail_sizing(1, Background);
  ASSERT_TRUE(bg.has_value());
  EXPECT_EQ(bg->points.size(), 5u);
  EXPECT_EQ(bg->points[0], design(662, 810));
  EXPECT_FLOAT_EQ(bg->scale, 0.8f);  // the first of the two values
  EXPECT_FLOAT_EQ(thumbnail_sizing(4, Eyelash)->scale, 0.75f);
  EXPECT_FLOAT_EQ(thumbnail_sizing(1, Dress)->scale, 0.35f);
  EXPECT_EQ(thumbnail_sizing(1, Dress)->points[0], design(565, 790));
  EXPECT_FLOAT_EQ(thumbnail_sizing(1, Earring)->scale, 1.0f);  // creation scale
  EXPECT_FALSE(thumbnail_sizing(2, SkinColour).has_value());
  EXPECT_FALSE(thumbnail_sizing(1, Top).has_value());
}

}  // namespace
}  // namespace panels_test
