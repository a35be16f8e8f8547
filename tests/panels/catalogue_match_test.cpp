// SPDX-License-Identifier: MIT
// The panel tables against the wardrobe catalogue: counts of thumbnails shown, tested and created,
// and which none thumbnail stands for which category.
#include <gtest/gtest.h>

#include "dressup/catalogue/catalogue.h"
#include "tests/panels/panel_test_support.h"

namespace panels_test {
namespace {

TEST(PanelsMatchCatalogue, SameCategoriesInEveryRoom) {
  for (int level : kLevels) {
    const dressup::Catalogue& cat = dressup::catalogue(level);
    const RoomPanels& room = room_panels(level);
    EXPECT_EQ(cat.categories.size(), room.panels.size()) << "level" << level;
    for (const CategoryPanel& p : room.panels)
      EXPECT_NE(cat.find(p.category), nullptr)
          << "level" << level << " " << dressup::category_name(p.category);
  }
}

TEST(PanelsMatchCatalogue, ShownTestedAndCreatedCountsAgree) {
  for (int level : kLevels) {
    const dressup::Catalogue& cat = dressup::catalogue(level);
    const RoomPanels& room = room_panels(level);
    for (const CategoryPanel& p : room.panels) {
      const dressup::CategoryCatalogue* entry = cat.find(p.category);
      if (entry == nullptr) continue;
      SCOPED_TRACE(testing::Message()
                   << "level" << level << " " << dressup::category_name(p.category));
      // A thumbnail sent far away by an extra move is still tested by touch.
      int sent_away = 0;
      for (const Move& m : p.extra)
        if (m.node.category == p.category) ++sent_away;
      EXPECT_EQ(p.shown() + sent_away, entry->tested);
      EXPECT_LE(p.scaled(), static_cast<int>(entry->thumbnails.size()));
      EXPECT_EQ(p.none.index, entry->none_thumbnail);

      const ViewClose& view = is_face(level, p.category) ? room.close.half : room.close.full;
      const auto close_move =
          std::find_if(view.parking.begin(), view.parking.end(),
                       [&](const Move& m) { return m.node.category == p.category; });
      ASSERT_NE(close_move, view.parking.end());
      EXPECT_GE(close_move->node.last, entry->tested);
      EXPECT_LE(close_move->node.last, static_cast<int>(entry->thumbnails.size()));
    }
  }
}

}  // namespace
}  // namespace panels_test
