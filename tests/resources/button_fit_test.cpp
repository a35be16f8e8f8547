// SPDX-License-Identifier: MIT
// Category buttons fit the rooms' layouts: level1's one-button menus stand in a column without
// overlapping, and the vertical menus of levels 2-6 (items stacked with their padding, centred on
// the menu's place) stay inside the 768 × 1024 window.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "file_probe.h"
#include "pack_names.h"

namespace resources_test {
namespace {

// Checks by arithmetic on the decoded image sizes, without building a room, that the category
// buttons have space where the layouts put them. Both tests hold a table of places and image
// names, and get each size through size_of(). Positions are button or menu centres with y growing
// upwards, so half a width or height is added to or taken from them. The places are copies of the
// layout's numbers and have to follow it when it changes.
struct Size {
  int w = 0, h = 0;
};

// An image that does not decode gives 0 × 0, which would fit anywhere; the tests therefore assert
// a positive height before relying on a size.
Size size_of(const std::string& name) {
  const std::optional<Image> image = decode_png(pack_path(name));
  return image ? Size{image->width, image->height} : Size{};
}

// Entries run from the top of the column down, so y must decrease from one to the next.
struct ColumnButton {
  const char* image;
  double y;
};

TEST(ButtonFit, Level1ColumnsDoNotOverlapAndStayInside) {
  // Face buttons as built, then the body buttons where the full view puts them; x = 688 for all.
  const std::vector<std::vector<ColumnButton>> columns = {
      {{"eyecolor.png", 800},
       {"lipstick.png", 718},
       {"eyelash.png", 635},
       {"eyebrow.png", 553},
       {"hair.png", 470},
       {"necklace.png", 388},
       {"eyeshadow.png", 303},
       {"earring.png", 218}},
      {{"l1_dress.png", 620},
       {"l1_shoues.png", 535},
       {"character.png", 455},
       {"l1_BG-BT.png", 370}},
  };
  for (const auto& column : columns) {
    for (std::size_t i = 0; i < column.size(); ++i) {
      SCOPED_TRACE(column[i].image);
      const Size s = size_of(column[i].image);
      ASSERT_GT(s.h, 0);
      // With the centre at 688, 80 units remain to the right edge, so a button may be at most 160
      // wide.
      EXPECT_LE(688 + s.w / 2.0, 768);
      if (i + 1 < column.size()) {
        const Size below = size_of(column[i + 1].image);
        // Two centred buttons just touch when their distance is half the sum of their heights.
        // From 800 to 718 that leaves 82, so two buttons of height 82 still pass. An undecodable
        // lower image counts as 0 here and fails on its own turn.
        EXPECT_LE((s.h + below.h) / 2.0, column[i].y - column[i + 1].y) << "overlaps the next";
      }
    }
  }
}

struct VerticalMenu {
  const char* room;
  double x, y, padding;
  std::vector<const char*> items;
};

TEST(ButtonFit, CategoryMenusOfLevels2To6StayInsideTheWindow) {
  const std::vector<VerticalMenu> menus = {
      {"level2 face",
       660,
       520,
       20,
       {"l2_eyecolor.png", "l2_lipstick.png", "l2_eyeshadow.png", "l2_eyebrow.png",
        "l2_eyelash.png", "l2_earing.png", "l2_necklace.png"}},
      {"level2 body",
       660,
       520,
       30,
       {"l2_top.png", "l2_scurt.png", "l2_hair.png", "l2_shoues.png", "l2_bg.png"}},
      {"level3 face",
       663,
       520,
       0,
       {"l3_eyecolor.png", "l3_lipstick.png", "l3_eyeshadow.png", "l3_eyebrow.png",
        "l3_eyelash.png", "l3_earing.png", "l3_necklace.png"}},
      {"level3 body",
       660,
       520,
       20,
       {"l3_hair.png", "l3_dress.png", "l3_shoues.png", "l3_character.png", "l3_bg.png"}},
      {"level4 face",
       660,
       470,
       0,
       {"l4_eyecolor.png", "l4_lipstick.png", "eyeglow_l4.png", "l4_eyebrow.png", "l4_eyelash.png",
        "l4_hair.png", "l4_earing.png", "l4_necklace.png"}},
      {"level4 body",
       660,
       470,
       20,
       {"l4_tshat.png", "l4_pent.png", "l4_shoues.png", "l4_character_button.png", "l4_bg.png"}},
      {"level5 face",
       680,
       520,
       0,
       {"l5_eyecolor.png", "l5_lipstick.png", "l5_eyeshadow.png", "l5_eyebrow.png",
        "l5_eyelash.png", "l5_earing.png", "l5_necklace.png"}},
      {"level5 body",
       680,
       520,
       0,
       {"l5_beslet.png", "l5_hair.png", "l5_dress.png", "l5_shoues.png", "l5_character.png",
        "l5_bg.png"}},
      {"level6 face",
       660,
       490,
       0,
       {"l6_eyecolor.png", "l6_lipstick.png", "l6_eyeshadow.png", "l6_eyebrow.png",
        "l6_eyelash.png", "l6_earing.png", "l6_necklace.png"}},
      {"level6 body",
       660,
       490,
       0,
       {"l6_tshirt.png", "l6_pent.png", "l6_hair.png", "l6_sawetar.png", "l6_shoues.png",
        "l6_character.png", "l6_bg.png"}},
  };
  for (const VerticalMenu& m : menus) {
    SCOPED_TRACE(m.room);
    // Padding lies only between items: seven items with padding 20 start at 6 × 20 = 120 before
    // any image height is added.
    double height = m.padding * static_cast<double>(m.items.size() - 1);
    for (const char* item : m.items) {
      const Size s = size_of(item);
      ASSERT_GT(s.h, 0) << item;
      height += s.h;
      EXPECT_LE(m.x + s.w / 2.0, 768) << item << " sticks out on the right";
    }
    // The nearer edge decides: at y = 520 the top allows a height of 1008, while at y = 470 the
    // bottom allows 940.
    EXPECT_LE(m.y + height / 2, 1024) << "the menu runs off the top";
    EXPECT_GE(m.y - height / 2, 0) << "the menu runs off the bottom";
  }
}

}  // namespace
}  // namespace resources_test
