// closepanel of every room: what it parks, what it brings back for each view mode, and its log
// line.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "tests/panels/panel_test_support.h"

namespace panels_test {
namespace {

struct CommonCase {
  int level;
  Place close_button;
  std::array<Place, 3> nones;
  Place strip;
};

constexpr CommonCase kCommon[] = {
    {1,
     parked(20000, 2000),
     {parked(20000, 20000), parked(20000, 20000), parked(20000, 20000)},
     design(685, 520)},
    {2,
     parked(20000, 2000),
     {parked(20000, 20000), parked(20000, 20000), parked(20000, 20000)},
     design(650, 520)},
    {3,
     parked(20000, 2000),
     {parked(20000, 20000), parked(2000, 2000), parked(20000, 20000)},
     design(650, 520)},  // not the construction's 672
    {4,
     parked(20000, 2000),
     {parked(20000, 20000), parked(2000, 2000), parked(20000, 20000)},
     design(650, 520)},  // not the construction's 660
    {5,
     parked(20000, 2000),
     {parked(20000, 20000), parked(20000, 20000), parked(20000, 20000)},
     design(685, 520)},
    {6,
     parked(20000, 20000),
     {parked(20000, 20000), parked(20000, 20000), parked(20000, 20000)},
     design(650, 520)},
};

TEST(ClosePanel, FrameStripAndNoneThumbnails) {
  for (const auto& c : kCommon) {
    const auto& common = room_panels(c.level).close.common;
    std::vector<Move> want = {{kSidePanel, parked(20000, 20000)},
                              {kCloseButton, c.close_button},
                              {kButtonStrip, c.strip}};
    for (int k = 1; k <= 3; ++k) want.push_back({none_thumbnail(k), c.nones[k - 1]});
    EXPECT_TRUE(same_moves(common, want)) << "level" << c.level << "\n" << describe(common);
  }
}

TEST(ClosePanel, Level1ButtonsComeBack) {
  const ClosePanel& close = room_panels(1).close;
  // The earring button returns at y 220, two units above where it was built.
  EXPECT_TRUE(same_moves(close.half.returns, {{button(EyeColour), design(688, 800)},
                                              {button(Lipstick), design(688, 718)},
                                              {button(Eyelash), design(688, 635)},
                                              {button(Eyebrow), design(688, 553)},
                                              {button(Hair), design(688, 470)},
                                              {button(Necklace), design(688, 388)},
                                              {button(Eyeshadow), design(688, 303)},
                                              {button(Earring), design(688, 220)}}))
      << describe(close.half.returns);
  EXPECT_TRUE(same_moves(close.full.returns, {{button(Dress), design(688, 620)},
                                              {button(Shoes), design(688, 535)},
                                              {button(SkinColour), design(688, 455)},
                                              {button(Background), design(688, 370)}}))
      << describe(close.full.returns);
}

struct MenuBackCase {
  int level;
  Place face_menu, body_menu;
};

constexpr MenuBackCase kMenusBack[] = {
    {2, design(660, 520), design(660, 520)},
    {3, design(660, 520), design(660, 520)},  // face menu: not the construction's (663, 520)
    {4, design(660, 470), design(660, 470)},
    {5, design(680, 520), design(680, 520)},
    {6, design(660, 490), design(660, 490)},
};

TEST(ClosePanel, MenusComeBackInLevels2To6) {
  for (const auto& c : kMenusBack) {
    const ClosePanel& close = room_panels(c.level).close;
    EXPECT_TRUE(same_moves(close.half.returns, {{kFaceMenu, c.face_menu}})) << "level" << c.level;
    EXPECT_TRUE(same_moves(close.full.returns, {{kBodyMenu, c.body_menu}})) << "level" << c.level;
  }
}

struct ParkedCase {
  int level;
  int view_mode;
  std::vector<Move> parks;
};

Move away(Category c, int last, Place at = parked(20000, 20000)) {
  return {thumbnails(c, 1, last), at};
}

const ParkedCase kParked[] = {
    {1,
     1,
     {away(EyeColour, 8), away(Lipstick, 8), away(Eyelash, 6), away(Eyebrow, 6), away(Hair, 5),
      away(Necklace, 4), away(Eyeshadow, 6), away(Earring, 4)}},
    {1, 2, {away(Shoes, 5), away(Background, 5), away(SkinColour, 4), away(Dress, 8)}},
    {2,
     1,
     {away(EyeColour, 8), away(Lipstick, 8), away(Eyelash, 6), away(Eyebrow, 6), away(Eyeshadow, 6),
      away(Earring, 4), away(Necklace, 4)}},
    {2,
     2,
     {away(Shoes, 5), away(Hair, 5), away(Background, 5, parked(200000, 200000)),
      away(Skirt, 7, parked(200000, 200000)), away(Top, 9, parked(200000, 200000))}},
    {3,
     1,
     {away(EyeColour, 8), away(Lipstick, 8), away(Eyelash, 6), away(Eyebrow, 6), away(Eyeshadow, 6),
      away(Earring, 4), away(Necklace, 4)}},
    {3,
     2,
     {away(Shoes, 5), away(Hair, 5), away(SkinColour, 4), away(Dress, 8),
      away(Background, 5, parked(20000, 2000))}},
    // level4's ninth thumbnails are parked with the rest.
    {4,
     1,
     {away(EyeColour, 9), away(Lipstick, 9), away(Eyelash, 9), away(Eyebrow, 7), away(Eyeshadow, 9),
      away(Earring, 4), away(Necklace, 4), away(Hair, 5)}},
    {4,
     2,
     {away(Shoes, 5), away(SkinColour, 4), away(Background, 5), away(Top, 9), away(Skirt, 9)}},
    {5,
     1,
     {away(EyeColour, 9), away(Lipstick, 9, parked(200000, 20000)), away(Eyelash, 6),
      away(Eyebrow, 6), away(Eyeshadow, 6), away(Earring, 4), away(Necklace, 4)}},
    {5,
     2,
     {away(Shoes, 5), away(Hair, 5), away(Background, 5), away(Bracelet, 3), away(Dress, 9),
      away(SkinColour, 4)}},
    {6,
     1,
     {away(EyeColour, 9), away(Lipstick, 9), away(Eyelash, 9), away(Eyebrow, 9), away(Eyeshadow, 9),
      away(Earring, 4), away(Necklace, 4)}},
    {6,
     2,
     {away(Shoes, 5), away(Hair, 5), away(Background, 5), away(SkinColour, 4), away(Sweater, 11),
      away(Top, 8, parked(200000, 20000)), away(Skirt, 8, parked(200000, 20000))}},
};

TEST(ClosePanel, ThumbnailsParkedPerViewMode) {
  for (const auto& c : kParked) {
    const ViewClose* view = room_panels(c.level).close.for_view(c.view_mode);
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(same_moves(view->parking, c.parks))
        << "level" << c.level << " view " << c.view_mode << "\n"
        << describe(view->parking);
  }
}

TEST(ClosePanel, LogLineOnlyInTheFullViewOfLevels5And6) {
  for (int level : kLevels) {
    const ClosePanel& close = room_panels(level).close;
    EXPECT_EQ(close.half.log_line, nullptr) << "level" << level;
    if (level >= 5) {
      ASSERT_NE(close.full.log_line, nullptr);
      EXPECT_STREQ(close.full.log_line, "in closefalg2");
    } else {
      EXPECT_EQ(close.full.log_line, nullptr) << "level" << level;
    }
  }
}

TEST(ClosePanel, OtherViewModesRunOnlyTheCommonMoves) {
  const ClosePanel& close = room_panels(3).close;
  EXPECT_EQ(close.for_view(1), &close.half);
  EXPECT_EQ(close.for_view(2), &close.full);
  for (int mode : {0, 3, -1}) EXPECT_EQ(close.for_view(mode), nullptr);
}

}  // namespace
}  // namespace panels_test
