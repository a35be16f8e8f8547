// SPDX-License-Identifier: MIT
// The photo badge's corner and the extras' badges are clear: in every room, in both views and with
// each category's panel open, no menu item, thumbnail, none thumbnail, button strip or side panel
// on screen touches one.
// The rooms are played as a player would: carousel, category buttons, close button, view button.
#include <string>
#include <vector>

#include "dressup/dressup_room.h"
#include "dressup/princesses.h"
#include "front_fixture.h"
#include "host/driver/photo.h"
#include "host/driver/room_badges.h"
#include "tarnix/menu.h"
#include "tarnix/scene.h"

namespace front_test {
namespace {

constexpr tarnix::Rect kWindow{{0.0f, 0.0f}, {768.0f, 1024.0f}};

// Shown: the node and every ancestor visible with a non-zero scale.
bool shown(const tarnix::Node& node) {
  for (const tarnix::Node* n = &node; n != nullptr; n = n->parent()) {
    if (!n->visible() || n->scale_x() == 0.0f || n->scale_y() == 0.0f) return false;
  }
  return true;
}

// A box with area, at least partly inside the window.
bool on_window(const tarnix::Rect& box) {
  return box.size.width > 0.0f && box.size.height > 0.0f && box.intersects(kWindow);
}

struct Obstacle {
  std::string what;
  tarnix::Rect box;
};

void add_if_shown(const tarnix::Node* node, std::string what, std::vector<Obstacle>& out) {
  if (node == nullptr || !shown(*node)) return;
  const tarnix::Rect box = driver::GameRunner::world_box(*node);
  if (on_window(box)) out.push_back({std::move(what), box});
}

void collect_items(const tarnix::Node& node, std::vector<Obstacle>& out) {
  if (const auto* item = dynamic_cast<const tarnix::MenuItemImage*>(&node)) {
    add_if_shown(item, "item " + item->normal_image_name(), out);
    return;
  }
  for (const tarnix::Node* child : node.children()) collect_items(*child, out);
}

// What a press can reach in the room as it stands, and the room's panel furniture.
std::vector<Obstacle> obstacles(const tarnix::Scene& scene, const dressup::RoomNodes& n) {
  std::vector<Obstacle> out;
  collect_items(scene, out);
  for (const auto& thumbnails : n.thumbnails) {
    for (const tarnix::Sprite* t : thumbnails) add_if_shown(t, "thumbnail " + t->image_name(), out);
  }
  for (const tarnix::Sprite* none : n.none_thumbnails) add_if_shown(none, "none thumbnail", out);
  add_if_shown(n.button_strip, "button strip", out);
  add_if_shown(n.side_panel, "side panel", out);
  return out;
}

struct Badge {
  std::string what;
  tarnix::Rect box;
};

// The camera badge, the extras' badges and the six portraits of saved looks.
std::vector<Badge> badges() {
  std::vector<Badge> out = {{"camera badge", driver::kPhotoBadgeDesignRect}};
  const char* names[] = {"undo badge", "start over badge", "surprise badge", "heart badge"};
  for (std::size_t i = 0; i < driver::kRoomBadgeCount; ++i) {
    out.push_back({names[i], driver::kRoomBadgeDesignRects[i]});
  }
  for (std::size_t i = 0; i < 6; ++i) {
    out.push_back({"portrait " + std::to_string(i + 1), driver::look_portrait_design_rect(i)});
  }
  return out;
}

// The extras keep 2 % of the height from the bottom edge, are touch-sized and do not overlap.
TEST(RoomBadges, ClearOfTheBottomEdgeAndOfEachOther) {
  const std::vector<Badge> all = badges();
  for (std::size_t i = 1; i < all.size(); ++i) {
    EXPECT_GE(all[i].box.min_y(), 0.02f * 1024.0f) << all[i].what;
    EXPECT_GE(all[i].box.size.width, 104.0f) << all[i].what;
    EXPECT_GE(all[i].box.size.height, 104.0f) << all[i].what;
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_FALSE(all[i].box.intersects(all[j].box)) << all[i].what << " on the " << all[j].what;
    }
  }
}

class PhotoBadgeTest : public FrontTest, public testing::WithParamInterface<int> {
 protected:
  dressup::DressupRoom* enter_room(int princess) {
    to_room(princess);
    return dynamic_cast<dressup::DressupRoom*>(runner_->screen());
  }

  // Fails for every obstacle on the badge; returns how many obstacles there were.
  std::size_t expect_badge_clear(const dressup::DressupRoom& room, const std::string& state) {
    const std::vector<Obstacle> found = obstacles(*runner_->running_scene(), room.nodes());
    for (const Badge& badge : badges()) {
      for (const Obstacle& o : found) {
        EXPECT_FALSE(o.box.intersects(badge.box))
            << state << ": " << o.what << " at (" << o.box.min_x() << ", " << o.box.min_y()
            << ") size " << o.box.size.width << " x " << o.box.size.height << " under the "
            << badge.what;
      }
    }
    return found.size();
  }

  void tap_node(const tarnix::Node& node) { runner_->tap(centre(node)); }

  // Each category button shown in this view opens its panel; the close button closes it again.
  // Adds the panels opened to `opened`.
  void walk_panels(dressup::DressupRoom& room, const std::string& view, int& opened) {
    dressup::RoomNodes& n = room.nodes();
    for (std::size_t c = 0; c < dressup::kCategoryCount; ++c) {
      const tarnix::MenuItemImage* button = n.category_buttons[c];
      if (button == nullptr || !shown(*button) ||
          !on_window(driver::GameRunner::world_box(*button)))
        continue;
      const std::string state =
          view + ", " + std::string(dressup::kCategoryNames[c]) + " panel open";
      tap_node(*button);
      runner_->frames(2);
      ASSERT_TRUE(n.side_panel != nullptr && shown(*n.side_panel) &&
                  on_window(driver::GameRunner::world_box(*n.side_panel)))
          << state << ": the panel did not open";
      expect_badge_clear(room, state);
      const auto* close = dynamic_cast<tarnix::MenuItem*>(n.close_button->children().front());
      ASSERT_NE(close, nullptr);
      tap_node(*close);
      runner_->frames(2);
      ++opened;
    }
  }
};

TEST_P(PhotoBadgeTest, NoButtonOrThumbnailTouchesTheBadgeInAnyViewOrPanel) {
  const int princess = GetParam();
  dressup::DressupRoom* entered = enter_room(princess);
  ASSERT_NE(entered, nullptr);
  dressup::DressupRoom& room = *entered;
  int opened = 0;
  for (int visit = 0; visit < 2; ++visit) {
    const std::string view =
        "level" + std::to_string(princess) + " view mode " + std::to_string(room.view_mode());
    EXPECT_GT(expect_badge_clear(room, view), 0u) << view << ": nothing on screen to check";
    walk_panels(room, view, opened);
    ASSERT_FALSE(HasFatalFailure());
    // The one view button on offer switches to the other view.
    const int before = room.view_mode();
    for (const tarnix::Menu* button :
         {room.nodes().half_view_button, room.nodes().full_view_button}) {
      if (button == nullptr || !shown(*button) || room.view_mode() != before) continue;
      const auto* item = dynamic_cast<tarnix::MenuItem*>(button->children().front());
      if (item != nullptr && on_window(driver::GameRunner::world_box(*item))) tap_node(*item);
    }
    runner_->frames(2);
    ASSERT_NE(room.view_mode(), before) << "the view button did not switch views";
  }
  // Each category's button shows in one of the two views: every panel was opened once.
  int categories = 0;
  for (const tarnix::MenuItemImage* button : room.nodes().category_buttons)
    categories += button != nullptr ? 1 : 0;
  EXPECT_EQ(opened, categories);
}

INSTANTIATE_TEST_SUITE_P(EveryRoom, PhotoBadgeTest, testing::Range(1, dressup::kPrincessCount + 1),
                         [](const testing::TestParamInfo<int>& info) {
                           return "level" + std::to_string(info.param);
                         });

}  // namespace
}  // namespace front_test
