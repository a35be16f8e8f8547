// SPDX-License-Identifier: MIT
// The ways out of every room (menu button, home button, back key after its first second), the
// host calls and analytics view of construction, the sound button and the ignored touch phases.
#include "app/navigation.h"

#include "dressup/princesses.h"
#include "dressup/rooms.h"
#include "game/game_navigation.h"
#include "room_test.h"
#include "tarnix/director.h"
#include "tarnix/transitions.h"

namespace rooms_test {
namespace {

class NavigationTest : public RoomTest, public ::testing::WithParamInterface<int> {
 protected:
  tarnix::Director& director() { return engine().director(); }
  // Presses and releases a menu item through the director, as a finger would.
  void press(const tarnix::Node& item) {
    const tarnix::Rect box = item.parent()->node_to_parent_transform().apply(item.bounding_box());
    const tarnix::Vec2 world{box.min_x() + box.size.width / 2, box.min_y() + box.size.height / 2};
    const tarnix::Vec2 view = director().convert_to_ui(world);
    director().handle_touches(tarnix::TouchPhase::Began, {tarnix::Touch{1, view}});
    director().handle_touches(tarnix::TouchPhase::Ended, {tarnix::Touch{1, view}});
  }
  // The transition that the last request started (null when none).
  const tarnix::TransitionScene* transition() {
    step();
    return director().transition();
  }
  // The screen layer of the running scene once any transition is over.
  std::string screen_after(float seconds) {
    wait(seconds);
    const tarnix::Scene* scene = director().running_scene();
    if (scene == nullptr || scene->is_transition() || scene->children().empty()) return "";
    return scene->children().front()->name();
  }
};

TEST_P(NavigationTest, BackKeyIsIgnoredForOneSecondThenFadesToTheCarousel) {
  open(GetParam());
  wait(0.9f);
  director().handle_back_key();
  EXPECT_EQ(transition(), nullptr);
  EXPECT_EQ(director().running_scene(), room().parent());

  wait(0.2f);
  EXPECT_TRUE(room().keypad_enabled());
  director().handle_back_key();
  const tarnix::TransitionScene* t = transition();
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->transition_kind(), "fade");
  EXPECT_FLOAT_EQ(t->duration(), 0.5f);
  EXPECT_EQ(screen_after(0.6f), "levelselection");
}

TEST_P(NavigationTest, MenuButtonFlipsRightOverToTheCarousel) {
  open(GetParam());
  press(*room().nodes().menu_button);
  const tarnix::TransitionScene* t = transition();
  ASSERT_NE(t, nullptr);
  ASSERT_STREQ(t->transition_kind(), "flip_angular");
  EXPECT_EQ(static_cast<const tarnix::TransitionFlipAngular*>(t)->orientation(),
            tarnix::Orientation::RightOver);
  EXPECT_FLOAT_EQ(t->duration(), 0.5f);
  EXPECT_EQ(screen_after(0.6f), "levelselection");
}

TEST_P(NavigationTest, HomeHandlerFadesToTheMainMenu) {
  open(GetParam());
  room().gohome();
  const tarnix::TransitionScene* t = transition();
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->transition_kind(), "fade");
  EXPECT_FLOAT_EQ(t->duration(), 0.5f);
  EXPECT_EQ(screen_after(0.6f), "HelloWorld");
}

TEST_P(NavigationTest, ConstructionSendsTheScreenViewAndHidesThePromotion) {
  const int level = GetParam();
  open(level);
  const auto& calls = engine().host_calls().calls();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[0].method, "sendScreen");
  EXPECT_EQ(calls[0].args, std::vector<std::string>{"Wardrova_level" + std::to_string(level)});
  EXPECT_EQ(calls[1].method, "mainScreenFalse");
  EXPECT_EQ(calls[2].method, "hideMore");
}

// The sound button, touch-moved and touch-ended change nothing and write nothing.
TEST_P(NavigationTest, SoundButtonAndLaterTouchPhasesDoNothing) {
  const int level = GetParam();
  open(level);
  show_panel(EyeColour);
  const tarnix::Vec2 on_thumbnail = centre(*thumbnail(EyeColour, 2));
  const std::string before = image(half(EyeColour));
  engine().log().clear();

  room().playsound();
  const tarnix::TouchSet touches = {
      tarnix::Touch{3, director().convert_to_ui(room().convert_to_world_space(on_thumbnail))}};
  room().touches_moved(touches);
  room().touches_ended(touches);
  step();

  EXPECT_EQ(director().transition(), nullptr);
  EXPECT_EQ(image(half(EyeColour)), before);
  EXPECT_EQ(room().selected(EyeColour), 0);
  EXPECT_TRUE(log_lines().empty());
  EXPECT_EQ(engine().host_calls().calls().size(), 3u);
}

// Without the game's wiring (a room built on its own) every way out leaves the room standing and
// says why in the log.
TEST_P(NavigationTest, WithoutWiredScreensEveryWayOutStays) {
  open(GetParam());
  set_navigation(nullptr);
  wait(1.1f);
  engine().log().clear();
  press(*room().nodes().menu_button);
  room().gohome();
  director().handle_back_key();
  const tarnix::TransitionScene* t = transition();
  use_game_navigation();
  EXPECT_EQ(t, nullptr);
  EXPECT_EQ(director().running_scene(), room().parent());
  EXPECT_EQ(log_lines(),
            (std::vector<std::string>{"no screens are wired", "cannot build the carousel",
                                      "no screens are wired", "cannot build the main menu",
                                      "no screens are wired", "cannot build the carousel"}));
}

INSTANTIATE_TEST_SUITE_P(Rooms, NavigationTest, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return "level" + std::to_string(info.param); });

TEST_F(RoomTest, PrincessNumbersOutsideTheRegistryGiveNoScene) {
  EXPECT_EQ(princess_scene(0), nullptr);
  EXPECT_EQ(princess_scene(dressup::kPrincessCount + 1), nullptr);
  EXPECT_EQ(princess_scene(-1), nullptr);
}

// The scene factory is the one list beside the registry: each row must get her own room's class.
TEST_F(RoomTest, EveryPrincessOfTheRegistryGetsHerOwnRoom) {
  for (int n = 1; n <= dressup::kPrincessCount; ++n) {
    tarnix::Scene* scene = princess_scene(n);
    ASSERT_NE(scene, nullptr) << "princess " << n;
    const auto* r = dynamic_cast<const DressupRoom*>(scene->children().front());
    ASSERT_NE(r, nullptr) << "princess " << n;
    EXPECT_EQ(r->name(), dressup::princess(n).layout->name) << "princess " << n;
    EXPECT_EQ(r->level(), n);
    EXPECT_EQ(&r->wardrobe(), dressup::princess(n).catalogue) << "princess " << n;
  }
}

}  // namespace
}  // namespace rooms_test
