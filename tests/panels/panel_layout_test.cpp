// Opening a panel: thumbnail counts, points, scales, frames and none thumbnails of every room,
// checked against values typed here, not read from the tables.
#include <gtest/gtest.h>

#include <iterator>
#include <optional>

#include "dressup/level1_layout.h"
#include "dressup/level2_layout.h"
#include "dressup/level3_layout.h"
#include "dressup/level4_layout.h"
#include "dressup/level5_layout.h"
#include "dressup/level6_layout.h"
#include "tests/panels/panel_test_support.h"

namespace panels_test {
namespace {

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

struct CountCase {
  int level;
  Category category;
  int shown;
};

// Number of thumbnails each panel lays out.
constexpr CountCase kCounts[] = {
    {1, EyeColour, 8},  {1, Lipstick, 8},   {1, Eyelash, 6},    {1, Eyebrow, 6},
    {1, Eyeshadow, 6},  {1, Earring, 4},    {1, Necklace, 4},   {1, Hair, 5},
    {1, SkinColour, 4}, {1, Dress, 8},      {1, Shoes, 5},      {1, Background, 5},
    {2, EyeColour, 8},  {2, Lipstick, 8},   {2, Eyelash, 6},    {2, Eyebrow, 6},
    {2, Eyeshadow, 6},  {2, Earring, 4},    {2, Necklace, 4},   {2, Hair, 5},
    {2, Top, 9},        {2, Skirt, 7},      {2, Shoes, 5},      {2, Background, 5},
    {3, EyeColour, 8},  {3, Lipstick, 8},   {3, Eyelash, 6},    {3, Eyebrow, 6},
    {3, Eyeshadow, 6},  {3, Earring, 4},    {3, Necklace, 4},   {3, Hair, 5},
    {3, SkinColour, 4}, {3, Dress, 8},      {3, Shoes, 5},      {3, Background, 5},
    {4, EyeColour, 8},  {4, Lipstick, 8},   {4, Eyelash, 8},    {4, Eyebrow, 7},
    {4, Eyeshadow, 8},  {4, Earring, 4},    {4, Necklace, 4},   {4, Hair, 5},
    {4, SkinColour, 4}, {4, Top, 9},        {4, Skirt, 9},      {4, Shoes, 5},
    {4, Background, 5}, {5, EyeColour, 9},  {5, Lipstick, 9},   {5, Eyelash, 6},
    {5, Eyebrow, 6},    {5, Eyeshadow, 6},  {5, Earring, 4},    {5, Necklace, 4},
    {5, Hair, 5},       {5, SkinColour, 4}, {5, Dress, 9},      {5, Bracelet, 3},
    {5, Shoes, 5},      {5, Background, 5}, {6, EyeColour, 9},  {6, Lipstick, 9},
    {6, Eyelash, 9},    {6, Eyebrow, 9},    {6, Eyeshadow, 6},  {6, Earring, 4},
    {6, Necklace, 4},   {6, Hair, 5},       {6, SkinColour, 4}, {6, Top, 8},
    {6, Skirt, 8},      {6, Sweater, 11},   {6, Shoes, 5},      {6, Background, 5},
};

TEST(PanelThumbnails, EveryPanelShowsItsCount) {
  EXPECT_EQ(std::size(kCounts), panel_count());
  for (const auto& c : kCounts)
    EXPECT_EQ(panel(c.level, c.category).shown(), c.shown)
        << "level" << c.level << " " << dressup::category_name(c.category);
}

struct PointCase {
  int level;
  Category category;
  int k;  // 1-based thumbnail
  float x, y;
};

constexpr PointCase kPoints[] = {
    {1, EyeColour, 1, 645, 870},  {1, EyeColour, 8, 645, 145},  {1, Lipstick, 7, 645, 220},
    {1, Eyelash, 3, 660, 580},    {1, Eyelash, 4, 662, 460},    {1, Eyebrow, 1, 662, 850},
    {1, Eyeshadow, 6, 660, 160},  {1, Earring, 4, 662, 280},    {1, Necklace, 1, 662, 810},
    {1, Hair, 2, 662, 630},       {1, SkinColour, 4, 648, 170}, {1, Dress, 2, 710, 790},
    {1, Dress, 7, 565, 165},      {1, Shoes, 5, 662, 135},      {1, Background, 3, 662, 520},
    {2, EyeColour, 6, 645, 325},  {2, Lipstick, 1, 645, 855},   {2, Eyebrow, 1, 648, 839},
    {2, Earring, 1, 648, 845},    {2, Necklace, 1, 648, 800},   {2, Hair, 4, 648, 340},
    {2, Top, 8, 700, 280},        {2, Top, 9, 630, 155},        {2, Skirt, 5, 590, 400},
    {2, Skirt, 7, 641, 145},      {2, Background, 5, 648, 145}, {3, EyeColour, 2, 645, 765},
    {3, Earring, 1, 640, 790},    {3, Necklace, 3, 645, 500},   {3, SkinColour, 3, 648, 400},
    {3, Dress, 1, 565, 810},      {3, Dress, 8, 710, 180},      {3, Shoes, 4, 648, 310},
    {3, Background, 5, 648, 125}, {4, EyeColour, 3, 645, 575},  {4, Eyebrow, 7, 645, 130},
    {4, Eyeshadow, 8, 645, 160},  {4, Necklace, 2, 645, 540},   {4, Hair, 5, 645, 140},
    {4, SkinColour, 4, 648, 120}, {4, Top, 9, 620, 130},        {4, Skirt, 4, 710, 570},
    {5, EyeColour, 9, 645, 130},  {5, Lipstick, 6, 645, 400},   {5, Eyebrow, 1, 642, 810},
    {5, Necklace, 2, 645, 560},   {5, Dress, 4, 690, 645},      {5, Dress, 9, 620, 140},
    {5, Bracelet, 3, 648, 450},   {5, Background, 5, 648, 210}, {6, EyeColour, 1, 642, 860},
    {6, Lipstick, 9, 648, 205},   {6, Eyelash, 9, 648, 210},    {6, Eyeshadow, 6, 648, 225},
    {6, Top, 2, 690, 765},        {6, Top, 7, 690, 220},        {6, Top, 8, 550, 220},
    {6, Skirt, 8, 550, 220},      {6, Sweater, 2, 620, 820},    {6, Sweater, 3, 690, 830},
    {6, Sweater, 5, 550, 470},    {6, Sweater, 6, 690, 650},    {6, Sweater, 11, 690, 200},
    {6, Background, 1, 645, 810},
};

TEST(PanelThumbnails, SampledDesignPoints) {
  for (const auto& c : kPoints) {
    const auto& pts = panel(c.level, c.category).thumbnails;
    ASSERT_LE(c.k, static_cast<int>(pts.size()));
    EXPECT_EQ(pts[c.k - 1], design(c.x, c.y))
        << "level" << c.level << " " << dressup::category_name(c.category) << " " << c.k;
  }
}

constexpr std::optional<float> kKeep = std::nullopt;

struct ScaleCase {
  int level;
  Category category;
  std::optional<float> exact;  // on 768 x 1024; nullopt: the scale is left alone
  std::optional<float> other;  // on every other window
};

// Every panel: two values (exact window / any other), one value, or none (nullopt, nullopt).
constexpr ScaleCase kScales[] = {
    {1, EyeColour, 0.5f, 0.5f},    {1, Lipstick, 0.6f, 0.6f},     {1, Eyelash, 0.45f, 0.45f},
    {1, Eyebrow, kKeep, kKeep},    {1, Eyeshadow, 0.7f, 0.35f},   {1, Earring, kKeep, kKeep},
    {1, Necklace, kKeep, kKeep},   {1, Hair, 0.8f, 0.4f},         {1, SkinColour, 0.85f, 0.85f},
    {1, Dress, 0.35f, 0.35f},      {1, Shoes, 0.85f, 0.41f},      {1, Background, 0.8f, 0.4f},
    {2, EyeColour, 0.4f, 0.4f},    {2, Lipstick, 0.45f, 0.45f},   {2, Eyelash, kKeep, kKeep},
    {2, Eyebrow, 0.4f, 0.4f},      {2, Eyeshadow, 0.4f, 0.4f},    {2, Earring, kKeep, kKeep},
    {2, Necklace, kKeep, kKeep},   {2, Hair, 0.35f, 0.35f},       {2, Top, 0.35f, 0.35f},
    {2, Skirt, 0.35f, 0.35f},      {2, Shoes, 0.4f, 0.4f},        {2, Background, kKeep, kKeep},
    {3, EyeColour, 0.35f, 0.35f},  {3, Lipstick, 0.4f, 0.4f},     {3, Eyelash, 0.4f, 0.4f},
    {3, Eyebrow, 0.4f, 0.4f},      {3, Eyeshadow, 0.4f, 0.4f},    {3, Earring, kKeep, kKeep},
    {3, Necklace, kKeep, kKeep},   {3, Hair, 0.35f, 0.35f},       {3, SkinColour, 0.35f, 0.35f},
    {3, Dress, 0.3f, 0.3f},        {3, Shoes, kKeep, kKeep},      {3, Background, 0.4f, 0.4f},
    {4, EyeColour, 0.4f, 0.4f},    {4, Lipstick, 0.3f, 0.3f},     {4, Eyelash, 0.75f, 0.25f},
    {4, Eyebrow, 0.4f, 0.4f},      {4, Eyeshadow, 0.25f, 0.25f},  {4, Earring, kKeep, kKeep},
    {4, Necklace, 0.25f, 0.25f},   {4, Hair, 0.25f, 0.25f},       {4, SkinColour, 0.35f, 0.35f},
    {4, Top, 0.3f, 0.3f},          {4, Skirt, 0.3f, 0.3f},        {4, Shoes, 0.35f, 0.35f},
    {4, Background, 0.4f, 0.4f},   {5, EyeColour, 0.35f, 0.35f},  {5, Lipstick, kKeep, kKeep},
    {5, Eyelash, 0.35f, 0.35f},    {5, Eyebrow, kKeep, kKeep},    {5, Eyeshadow, 0.35f, 0.35f},
    {5, Earring, kKeep, kKeep},    {5, Necklace, 0.3f, 0.3f},     {5, Hair, 0.35f, 0.35f},
    {5, SkinColour, 0.3f, 0.3f},   {5, Dress, 0.3f, 0.3f},        {5, Bracelet, kKeep, kKeep},
    {5, Shoes, kKeep, kKeep},      {5, Background, kKeep, kKeep}, {6, EyeColour, 0.35f, 0.35f},
    {6, Lipstick, 0.3f, 0.3f},     {6, Eyelash, 0.2f, 0.2f},      {6, Eyebrow, 0.3f, 0.3f},
    {6, Eyeshadow, 0.25f, 0.25f},  {6, Earring, 0.35f, 0.35f},    {6, Necklace, 0.4f, 0.4f},
    {6, Hair, 0.25f, 0.25f},       {6, SkinColour, 0.25f, 0.25f}, {6, Top, 0.3f, 0.3f},
    {6, Skirt, 0.3f, 0.3f},        {6, Sweater, 0.3f, 0.3f},      {6, Shoes, 0.25f, 0.25f},
    {6, Background, 0.25f, 0.25f},
};

// Same proportions, one axis off by a unit, and a small phone all count as "any other window".
constexpr float kOtherWindows[][2] = {{1536, 2048}, {767, 1024}, {768, 1025}, {320, 480}};

TEST(PanelScale, ExactWindowTestAndOtherWindows) {
  EXPECT_EQ(std::size(kScales), panel_count());
  for (const auto& c : kScales) {
    const ThumbnailScale& s = panel(c.level, c.category).scale;
    SCOPED_TRACE(testing::Message()
                 << "level" << c.level << " " << dressup::category_name(c.category));
    EXPECT_EQ(s.at(768, 1024), c.exact);
    for (const auto& w : kOtherWindows) EXPECT_EQ(s.at(w[0], w[1]), c.other) << w[0] << "x" << w[1];
  }
}

TEST(PanelScale, ScaledThumbnailsBeyondTheShownOnes) {
  // level4's ninth thumbnails and level6's eyeshadow 7-9 take the scale without being laid out.
  for (Category c : {EyeColour, Lipstick, Eyelash, Eyeshadow}) EXPECT_EQ(panel(4, c).scaled(), 9);
  EXPECT_EQ(panel(4, Eyebrow).scaled(), 7);
  EXPECT_EQ(panel(6, Eyeshadow).scaled(), 9);
  EXPECT_EQ(panel(1, Dress).scaled(), 8);  // the ninth dress is neither placed nor scaled
}

struct FrameCase {
  int level;
  Place side_panel, close_button;
};

// The frame of most panels of each room; the exceptions follow.
constexpr FrameCase kRoomFrames[] = {
    {1, design(645, 470), design(550, 900)}, {2, design(645, 470), design(568, 900)},
    {3, design(628, 470), design(510, 924)}, {4, design(628, 470), design(642, 790)},
    {5, design(628, 480), design(510, 924)}, {6, design(625, 520), design(632, 930)},
};

struct FrameException {
  int level;
  Category category;
  Place side_panel, close_button;
};

constexpr FrameException kFrameExceptions[] = {
    {4, EyeColour, design(628, 480), design(642, 800)},  // 10 units higher
    {6, Top, design(625, 510), design(632, 930)},
    {6, Skirt, design(625, 510), design(632, 930)},
    {6, Sweater, design(625, 510), design(632, 930)},
};

TEST(PanelFrame, SidePanelAndCloseButtonOfEveryPanel) {
  for (const auto& room : kRoomFrames) {
    for (const CategoryPanel& p : room_panels(room.level).panels) {
      PanelFrame want{room.side_panel, room.close_button};
      for (const auto& e : kFrameExceptions)
        if (e.level == room.level && e.category == p.category)
          want = {e.side_panel, e.close_button};
      SCOPED_TRACE(testing::Message()
                   << "level" << room.level << " " << dressup::category_name(p.category));
      EXPECT_EQ(p.frame.side_panel, want.side_panel);
      EXPECT_EQ(p.frame.close_button, want.close_button);
    }
  }
}

struct NoneCase {
  int level;
  Category category;
  int index;
  Place at;
};

constexpr NoneCase kNonesShown[] = {
    {1, Necklace, 1, design(655, 130)}, {1, Earring, 2, design(655, 125)},
    {2, Necklace, 1, design(650, 130)}, {2, Earring, 2, design(650, 130)},
    {3, Necklace, 1, design(645, 130)}, {3, Earring, 2, design(640, 130)},
    {4, Necklace, 1, design(645, 130)}, {4, Earring, 2, design(634, 120)},
    {5, Necklace, 1, design(645, 130)}, {5, Earring, 2, design(640, 162)},
    {5, Bracelet, 3, design(648, 310)}, {6, Necklace, 1, design(648, 195)},
    {6, Earring, 2, design(648, 195)},  {6, Sweater, 3, design(620, 125)},
};

TEST(PanelFrame, OnlyNecklaceEarringBraceletAndSweaterShowANoneThumbnail) {
  for (int level : kLevels) {
    for (const CategoryPanel& p : room_panels(level).panels) {
      const NoneCase* want = nullptr;
      for (const auto& c : kNonesShown)
        if (c.level == level && c.category == p.category) want = &c;
      SCOPED_TRACE(testing::Message()
                   << "level" << level << " " << dressup::category_name(p.category));
      EXPECT_EQ(p.none.index, want ? want->index : 0);
      if (want) {
        EXPECT_EQ(p.none.at, want->at);
      }
    }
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
  const layout::RoomLayout* others[] = {&layout::room1::kLayout, &layout::room3::kLayout,
                                        &layout::room4::kLayout, &layout::room5::kLayout,
                                        &layout::room6::kLayout};
  for (const layout::RoomLayout* room : others) {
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
