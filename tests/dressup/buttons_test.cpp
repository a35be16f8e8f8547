// SPDX-License-Identifier: MIT
// The room's buttons pressed as a finger would, through the director: every category button opens
// its own category's panel and the close button shuts it; the view switch at (430, 980) answers
// with the one button on show. A full session per room: dress, switch twice, the choices stay on.
#include "dressup/catalogue/catalogue.h"
#include "dressup/room_panels.h"
#include "room_test.h"
#include "tarnix/director.h"

namespace rooms_test {
namespace {

using tarnix::Vec2;

class ButtonsTest : public RoomTest, public ::testing::WithParamInterface<int> {
 protected:
  // Presses and releases at a point of the layer.
  void press_at(Vec2 at) {
    tarnix::Director& d = engine().director();
    const Vec2 view = d.convert_to_ui(room().convert_to_world_space(at));
    d.handle_touches(tarnix::TouchPhase::Began, {tarnix::Touch{1, view}});
    d.handle_touches(tarnix::TouchPhase::Ended, {tarnix::Touch{1, view}});
  }
  void press(const tarnix::Node& item) { press_at(centre_in_layer(item)); }
  static Vec2 centre_in_layer(const tarnix::Node& item) {
    const tarnix::Rect box = item.parent()->node_to_parent_transform().apply(item.bounding_box());
    return {box.min_x() + box.size.width / 2, box.min_y() + box.size.height / 2};
  }
  void press_category(Category c) { press(*room().nodes().category_buttons[dressup::index_of(c)]); }
  void press_close() { press(*room().nodes().close_button->children().front()); }
  // Where the panel of c puts its first thumbnail.
  Vec2 first_place(Category c) {
    return room().place(dressup::panels::room_panels(room().level()).find(c)->thumbnails[0]);
  }
};

TEST_P(ButtonsTest, EveryCategoryButtonOpensItsOwnPanelAndCloseShutsIt) {
  const int level = GetParam();
  open(level);
  const RoomCategories rc = room_categories(level);
  for (bool full_view : {false, true}) {
    if (full_view) room().gofullcharacter();
    for (Category c : full_view ? rc.body : rc.face) {
      SCOPED_TRACE(dressup::category_name(c));
      press_category(c);
      EXPECT_EQ(thumbnail(c, 1)->position(), first_place(c));
      press_close();
      EXPECT_GT(thumbnail(c, 1)->position().x, 1024.0f);
      EXPECT_EQ(room().view_mode(), full_view ? 2 : 1);
    }
  }
}

TEST_P(ButtonsTest, ViewSwitchPointAnswersWithTheButtonOnShow) {
  open(GetParam());
  press_at({430, 980});
  EXPECT_EQ(room().view_mode(), 2);
  press_at({430, 980});
  EXPECT_EQ(room().view_mode(), 1);
}

// Two panels, a choice in each view, two switches: both views wear what was chosen.
TEST_P(ButtonsTest, DressingSessionSurvivesTwoSwitches) {
  const int level = GetParam();
  open(level);
  const dressup::Catalogue& wardrobe = dressup::catalogue(level);
  press_category(Lipstick);
  touch_thumbnail(Lipstick, 3);
  press_close();
  press_at({430, 980});
  press_category(Shoes);
  touch_thumbnail(Shoes, 4);
  press_close();
  press_at({430, 980});
  press_at({430, 980});

  EXPECT_EQ(room().view_mode(), 2);
  EXPECT_EQ(image(half(Lipstick)), wardrobe.find(Lipstick)->item(3).half);
  EXPECT_EQ(image(full(Lipstick)), wardrobe.find(Lipstick)->item(3).full);
  EXPECT_EQ(image(full(Shoes)), wardrobe.find(Shoes)->item(4).full);
  EXPECT_LT(full(Shoes)->position().x, 768.0f);
}

INSTANTIATE_TEST_SUITE_P(Rooms, ButtonsTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

}  // namespace
}  // namespace rooms_test
