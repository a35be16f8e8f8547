// SPDX-License-Identifier: MIT
// The main menu: layout and draw order, the sound switch across a return, the settings panel's
// flights and locks, the back key.
#include <cmath>

#include "front_fixture.h"
#include "screens/hello_world.h"
#include "tarnix/menu.h"
#include "tarnix/sprite.h"

namespace front_test {
namespace {

class MainMenuTest : public FrontTest {
 protected:
  tarnix::MenuItemImage* item(int tag) {
    for (tarnix::Node* node : runner_->find_by_image(image_of_tag(tag))) {
      if (node->tag() == tag) return static_cast<tarnix::MenuItemImage*>(node);
    }
    ADD_FAILURE() << "no item with tag " << tag;
    return nullptr;
  }
  static std::string image_of_tag(int tag) {
    if (tag == HelloWorld::kSettingsTag) return "setting.png";
    if (tag == HelloWorld::kShareTag) return "share.png";
    return sound_On_Off == 1 ? "soundon.png" : "soundoff.png";
  }
  void open_panel_and_wait() {
    runner_->tap({100.0f, 800.0f});
    runner_->wait(1.0);
  }
};

// A layer child as the screen shows it: its image (a menu's by its one item), place and z.
struct Placed {
  const char* image;
  tarnix::Vec2 place;
  int z;
};

std::string image_of(const tarnix::Node& node) {
  if (const auto* sprite = dynamic_cast<const tarnix::Sprite*>(&node)) return sprite->image_name();
  if (dynamic_cast<const tarnix::Menu*>(&node) && !node.children().empty()) {
    const auto* item = dynamic_cast<const tarnix::MenuItemImage*>(node.children().back());
    return item ? item->normal_image_name() : "";
  }
  return "";
}

TEST_F(MainMenuTest, LayoutInDrawOrder) {
  driver::GameRunner& r = to_menu();
  // Settings menu: the panel items stack under the settings button, added last.
  const Placed expected[] = {
      {"mainscreenbg.png", {384, 512}, -1}, {"princesscircle.png", {460, 480}, 0},
      {"startcircle.png", {110, 195}, 0},   {"princess.png", {535, 300}, 2},
      {"start.png", {110, 195}, 2},         {"setting.png", {0, 270}, 50000},
  };
  const std::vector<tarnix::Node*>& children = r.screen()->children();
  ASSERT_EQ(children.size(), std::size(expected));
  for (std::size_t i = 0; i < children.size(); ++i) {
    SCOPED_TRACE(expected[i].image);
    EXPECT_EQ(image_of(*children[i]), expected[i].image);
    EXPECT_EQ(children[i]->position(), expected[i].place);
    EXPECT_EQ(children[i]->z_order(), expected[i].z);
  }
  for (const int tag : {HelloWorld::kSoundTag, HelloWorld::kShareTag, HelloWorld::kSettingsTag}) {
    EXPECT_EQ(centre(*item(tag)), (tarnix::Vec2{100.0f, 800.0f}));
    EXPECT_EQ(item(tag)->enabled(), tag == HelloWorld::kSettingsTag);
  }
  EXPECT_EQ(host_methods(), (std::vector<std::string>{"setTrackerWithTrackingId", "hideMore",
                                                      "sendScreen", "showMore", "mainScreenTrue"}));
  EXPECT_EQ(engine().host_calls().calls()[2].args.at(0), "Wardrova_HelloWorld");

  // Both rings turn a full circle every 20 s.
  r.wait(5.0);
  for (const char* ring : {"princesscircle.png", "startcircle.png"}) {
    EXPECT_NEAR(std::fmod(r.node_with_image(ring)->rotation(), 360.0f), 90.0f, 0.5f) << ring;
  }
}

// Sound off survives leaving the menu: nothing restarts; switched on again, "MAIN1.mp3" starts
// from its beginning at full volume.
TEST_F(MainMenuTest, SoundSwitchSurvivesAReturnToTheMenu) {
  driver::GameRunner& r = to_menu();
  open_panel_and_wait();
  r.tap(centre(*item(HelloWorld::kSoundTag)));
  EXPECT_EQ(sound_On_Off, 0);
  EXPECT_EQ(item(HelloWorld::kSoundTag)->selected_image_name(), "soundoff.png");
  const double position = r.null_audio()->position();

  r.tap({110.0f, 195.0f});
  r.wait(0.6);
  ASSERT_EQ(r.screen_name(), "levelselection");
  r.tap({100.0f, 930.0f});
  r.wait(0.6);
  ASSERT_EQ(r.screen_name(), "HelloWorld");
  EXPECT_EQ(item(HelloWorld::kSoundTag)->normal_image_name(), "soundoff.png");
  EXPECT_EQ(engine().audio().background_music_volume(), 0.0f);
  EXPECT_EQ(engine().audio().effects_volume(), 0.0f);
  EXPECT_GT(r.null_audio()->position(), position + 1.0);  // the same music, still muted

  open_panel_and_wait();
  r.tap(centre(*item(HelloWorld::kSoundTag)));
  EXPECT_EQ(sound_On_Off, 1);
  EXPECT_EQ(item(HelloWorld::kSoundTag)->normal_image_name(), "soundon.png");
  EXPECT_EQ(engine().audio().background_music(), "MAIN1.mp3");
  EXPECT_LT(r.null_audio()->position(), 0.05);
  EXPECT_EQ(engine().audio().background_music_volume(), 10.0f);
  EXPECT_EQ(engine().audio().effects_volume(), 10.0f);
}

struct PanelCase {
  const char* name;
  double second_press_after;  // < 0: no second press
  bool open;
};

// Opened, the two buttons fly out in a row and work after 1.0 s; pressed again before that, the
// panel closes and the pending enabling is cancelled.
TEST_F(MainMenuTest, SettingsPanelOpensAndClosesWithinOneSecond) {
  const PanelCase cases[] = {
      {"open", -1.0, true},
      {"open then closed at 0.5 s", 0.5, false},
      {"open then closed at 1.5 s", 1.5, false},
  };
  for (const PanelCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    driver::GameRunner& r = to_menu();
    r.tap({100.0f, 800.0f});
    const std::uint32_t first_click = r.null_audio()->effects().back().id;
    EXPECT_FALSE(item(HelloWorld::kSoundTag)->enabled());
    if (c.second_press_after >= 0.0) {
      r.wait(c.second_press_after);
      r.tap({100.0f, 800.0f});
      const auto& effects = r.null_audio()->effects();
      EXPECT_FALSE(effects.front().playing);  // the first click is cut off
      EXPECT_NE(effects.back().id, first_click);
    }
    r.wait(2.0);
    const tarnix::Vec2 settings = item(HelloWorld::kSettingsTag)->position();
    for (const int i : {1, 2}) {
      tarnix::MenuItemImage* button = item(i == 1 ? HelloWorld::kSoundTag : HelloWorld::kShareTag);
      EXPECT_EQ(button->enabled(), c.open);
      const float w = button->bounding_box().size.width;
      const tarnix::Vec2 expected =
          c.open ? tarnix::Vec2{settings.x + static_cast<float>(i) * (w + 15.0f), settings.y}
                 : tarnix::Vec2{100.0f, 530.0f};
      EXPECT_NEAR(button->position().x, expected.x, 1e-3f);
      EXPECT_NEAR(button->position().y, expected.y, 1e-3f);
      EXPECT_EQ(button->scale_x(), 1.0f);
    }
    const std::size_t clicks = c.second_press_after >= 0.0 ? 2 : 1;
    EXPECT_EQ(r.null_audio()->effects().size(), clicks);
    EXPECT_EQ(r.null_audio()->effects().back().file.ends_with("other button.mp3"), true);
  }
}

TEST_F(MainMenuTest, BackKeyWaitsOneSecond) {
  for (const double wait : {0.5, 1.1}) {
    SCOPED_TRACE(wait);
    SetUp();
    driver::GameRunner& r = to_menu();
    r.wait(wait);
    const std::size_t calls = r.host().count("getInstance");
    r.back();
    EXPECT_EQ(r.host().count("getInstance"), calls + (wait >= 1.0 ? 1 : 0));
    EXPECT_EQ(r.screen_name(), "HelloWorld");
  }
}

}  // namespace
}  // namespace front_test
