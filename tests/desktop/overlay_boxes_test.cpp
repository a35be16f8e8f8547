// SPDX-License-Identifier: MIT
// No host overlay covers any part of an enabled game button: the game played through splash, main
// menu (settings panel shut and open), carousel and every dressing room in both views at four
// window shapes, with the host's services answering the game's calls (so "More games" shows where
// the game asks for it), and every overlay box (the room's badges and all six portraits included)
// measured against every button box in window pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "app/process_state.h"
#include "dressup/dressup_room.h"
#include "dressup/princesses.h"
#include "game/saved_looks.h"
#include "host/driver/game_runner.h"
#include "host/driver/photo.h"
#include "host/driver/room_badges.h"
#include "host_services.h"
#include "host_ui.h"
#include "tarnix/menu.h"
#include "tarnix/scene.h"

namespace wardrova::desktop {
namespace {

struct Shape {
  int width, height;
};
constexpr Shape kShapes[] = {{390, 844}, {360, 640}, {820, 1180}, {844, 390}};

bool shown(const tarnix::Node& node) {
  for (const tarnix::Node* n = &node; n != nullptr; n = n->parent()) {
    if (!n->visible() || n->scale_x() == 0.0f || n->scale_y() == 0.0f) return false;
  }
  return true;
}

bool overlap(const UiRect& a, const UiRect& b) {
  return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w &&
         a.y < b.y + b.h && b.y < a.y + a.h;
}

struct Box {
  std::string what;
  UiRect rect;
};

class OverlayBoxesTest : public testing::TestWithParam<Shape> {
 protected:
  void start() {
    services_.reset();
    runner_.reset();
    // The game's process-wide state, as every launch of the real game finds it.
    sound_On_Off = 1;
    ScalePixels = 100.0f;
    driver::RunnerOptions options;
    options.frame_width = GetParam().width;
    options.frame_height = GetParam().height;
    runner_ = std::make_unique<driver::GameRunner>(options);
    ui_.set_view_size(options.frame_width, options.frame_height);
    services_ = std::make_unique<HostServices>(ui_, analytics_, ServiceConfig{false, "/nowhere"},
                                               [] { return 0.0; });
    services_->install(runner_->engine().host_calls());
    runner_->launch();
    runner_->step();
  }

  // Every enabled menu item on show, in window pixels.
  std::vector<Box> buttons() const {
    std::vector<Box> out;
    collect(*runner_->running_scene(), out);
    return out;
  }
  void collect(const tarnix::Node& node, std::vector<Box>& out) const {
    if (const auto* item = dynamic_cast<const tarnix::MenuItemImage*>(&node)) {
      if (!item->enabled() || !shown(*item)) return;
      const tarnix::Rect box = driver::GameRunner::world_box(*item);
      const tarnix::Vec2 a = runner_->design_to_view({box.min_x(), box.min_y()});
      const tarnix::Vec2 b = runner_->design_to_view({box.max_x(), box.max_y()});
      const UiRect r{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x),
                     std::abs(b.y - a.y)};
      if (overlap(r, {0, 0, float(GetParam().width), float(GetParam().height)}))
        out.push_back({item->normal_image_name(), r});
      return;
    }
    for (const tarnix::Node* child : node.children()) collect(*child, out);
  }

  // The overlays a host shows over this screen.
  std::vector<Box> overlays() {
    ui_.set_photo_badge(driver::photo_badge_in_view(*runner_));
    ui_.set_corner_badge(runner_->screen_name() == "HelloWorld");  // as the host does
    std::vector<Box> out;
    if (ui_.corner_badge_shown()) out.push_back({"grown-ups' corner", ui_.corner_badge_rect()});
    if (ui_.more_button_shown()) out.push_back({"More games", ui_.more_button_rect()});
    if (ui_.photo_badge_shown()) out.push_back({"camera badge", ui_.photo_badge_rect()});
    // The room's badges, and a portrait in every place a saved look can take, as the host places
    // them.
    ExtrasView extras;
    for (std::size_t i = 0; i < driver::kRoomBadgeCount; ++i) {
      extras.badges[i] = driver::room_badge_in_view(*runner_, static_cast<driver::RoomBadge>(i));
    }
    for (int i = 0; i < extras::kLooksPerPrincess; ++i) {
      if (auto box = driver::look_portrait_in_view(*runner_, static_cast<std::size_t>(i)))
        extras.portraits.push_back(*box);
    }
    ui_.set_extras(std::move(extras));
    constexpr const char* kBadgeNames[] = {"undo", "start over", "surprise me", "heart"};
    for (std::size_t i = 0; i < driver::kRoomBadgeCount; ++i) {
      const UiRect r = ui_.extras_badge_rect(static_cast<driver::RoomBadge>(i));
      if (r.w > 0) out.push_back({kBadgeNames[i], r});
    }
    for (std::size_t i = 0; i < ui_.extras().portraits.size(); ++i) {
      out.push_back({"portrait " + std::to_string(i + 1), ui_.portrait_rect(i)});
    }
    return out;
  }

  // Fails for every overlay on a button; the number of overlays measured.
  std::size_t expect_clear(const std::string& where, bool has_buttons = true) {
    EXPECT_FALSE(runner_->engine().director().in_transition()) << where;
    const std::vector<Box> over = overlays();
    const std::vector<Box> under = buttons();
    EXPECT_EQ(!under.empty(), has_buttons) << where << ": buttons to measure";
    for (const Box& o : over) {
      EXPECT_GE(std::min(o.rect.w, o.rect.h), HostUi::kMinTargetPoints) << where << ": " << o.what;
      for (const Box& b : under) {
        EXPECT_FALSE(overlap(o.rect, b.rect))
            << where << ": " << o.what << " at (" << o.rect.x << ", " << o.rect.y << ") "
            << o.rect.w << " x " << o.rect.h << " covers " << b.what << " at (" << b.rect.x << ", "
            << b.rect.y << ") " << b.rect.w << " x " << b.rect.h;
      }
    }
    // Nor does one overlay cover another: a finger meets one control at a time.
    for (std::size_t i = 0; i < over.size(); ++i) {
      for (std::size_t j = i + 1; j < over.size(); ++j) {
        EXPECT_FALSE(overlap(over[i].rect, over[j].rect))
            << where << ": " << over[i].what << " at (" << over[i].rect.x << ", " << over[i].rect.y
            << ") and " << over[j].what << " at (" << over[j].rect.x << ", " << over[j].rect.y
            << ") overlap";
      }
    }
    return over.size();
  }

  void tap_image(std::string_view image) {
    const tarnix::Node* node = runner_->node_with_image(image);
    ASSERT_NE(node, nullptr) << image;
    const tarnix::Rect box = driver::GameRunner::world_box(*node);
    runner_->tap({(box.min_x() + box.max_x()) / 2, (box.min_y() + box.max_y()) / 2});
  }

  std::unique_ptr<driver::GameRunner> runner_;
  HostUi ui_;
  AnalyticsLog analytics_;
  std::unique_ptr<HostServices> services_;
};

TEST_P(OverlayBoxesTest, SplashMenuAndCarousel) {
  start();
  runner_->wait(0.5);
  expect_clear("splash", false);  // the whole splash is its play button
  runner_->tap({398.0f, 236.0f});
  runner_->wait(1.0);
  ASSERT_EQ(runner_->screen_name(), "HelloWorld");
  EXPECT_EQ(expect_clear("main menu"), 2u) << "More games and the corner's badge on the menu";
  tap_image("setting.png");
  runner_->wait(1.0);
  expect_clear("main menu, settings open");
  tap_image("setting.png");
  runner_->wait(1.0);
  runner_->tap({110.0f, 195.0f});
  runner_->wait(1.0);
  ASSERT_EQ(runner_->screen_name(), "levelselection");
  for (int princess = 1; princess <= dressup::kPrincessCount; ++princess) {
    expect_clear("carousel at princess " + std::to_string(princess));
    runner_->tap({650.0f, 150.0f});
    runner_->wait(1.0);
  }
}

TEST_P(OverlayBoxesTest, EveryDressingRoomInBothViews) {
  for (int princess = 1; princess <= dressup::kPrincessCount; ++princess) {
    start();
    runner_->tap({398.0f, 236.0f});
    runner_->tap({110.0f, 195.0f});
    runner_->wait(0.6);
    for (int i = 1; i < princess; ++i) {
      runner_->tap({650.0f, 150.0f});
      runner_->wait(1.0);
    }
    runner_->tap({384.0f, 512.0f});
    runner_->wait(1.5);
    const std::string room = "level" + std::to_string(princess);
    ASSERT_EQ(runner_->screen_name(), room);
    EXPECT_EQ(expect_clear(room),
              1u + driver::kRoomBadgeCount + static_cast<std::size_t>(extras::kLooksPerPrincess))
        << "the camera badge, the room's four badges and six portraits show";
    auto* dressing = dynamic_cast<dressup::DressupRoom*>(runner_->screen());
    ASSERT_NE(dressing, nullptr);
    // The one view button on offer switches to the other view.
    const int before = dressing->view_mode();
    for (const tarnix::Menu* button :
         {dressing->nodes().half_view_button, dressing->nodes().full_view_button}) {
      if (button == nullptr || !shown(*button) || dressing->view_mode() != before) continue;
      const tarnix::Rect box = driver::GameRunner::world_box(*button->children().front());
      runner_->tap({(box.min_x() + box.max_x()) / 2, (box.min_y() + box.max_y()) / 2});
    }
    runner_->wait(1.0);
    ASSERT_NE(dressing->view_mode(), before) << room << ": the view did not switch";
    expect_clear(room + ", the other view");
  }
}

INSTANTIATE_TEST_SUITE_P(FourShapes, OverlayBoxesTest, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<Shape>& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace wardrova::desktop
