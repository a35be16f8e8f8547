// SPDX-License-Identifier: MIT
// The session every host plays through: a frame advances the music clock exactly once, however the
// host paces it, and the queries answer for the screen on show and for nothing else.
#include "game/game_session.h"

#include <functional>

#include "front_fixture.h"
#include "host/driver/frame_pacer.h"

namespace front_test {
namespace {

class GameSessionTest : public FrontTest {};

// The main menu plays its music; each way of running a frame moves its clock by the
// frame's own length, not twice.
TEST_F(GameSessionTest, AFrameAdvancesTheMusicClockOnce) {
  game::GameSession& session = to_menu();
  tarnix::NullAudioBackend* audio = runner_->null_audio();
  ASSERT_NE(audio, nullptr);
  ASSERT_TRUE(audio->music_playing());
  driver::FramePacer pacer;
  pacer.restart(10.0);
  struct Case {
    const char* how;
    double seconds;
    std::function<void()> run;
  };
  const Case cases[] = {
      {"session frame", 0.25, [&] { session.frame(0.25f); }},
      {"paced frame", 0.125, [&] { pacer.frame(session, 10.125, true); }},
      {"paused game's frame", 0.25,
       [&] {
         session.pause();
         session.frame(0.25f);
         session.resume();
       }},
  };
  for (const Case& c : cases) {
    const double before = audio->position();
    c.run();
    EXPECT_DOUBLE_EQ(audio->position() - before, c.seconds) << c.how;
  }
}

// What a host asks on each screen: the carousel's princess and card, the room's princess, its
// category buttons and the camera badge's place are there only on their own screens.
TEST_F(GameSessionTest, TheQueriesAnswerForTheScreenOnShow) {
  struct Expected {
    const char* screen;
    int carousel_princess;
    int card_in_the_middle;
    int room_princess;
  };
  const Expected expected[] = {
      {"HelloWorld", 0, 0, 0},
      {"levelselection", 1, 1, 0},
      {"level2", 0, 0, 2},
  };
  for (const Expected& e : expected) {
    const std::string screen = e.screen;
    if (screen == "HelloWorld") to_menu();
    if (screen == "levelselection") to_carousel();
    if (screen == "level2") to_room(2);
    const game::GameSession& session = *runner_;
    ASSERT_EQ(session.screen_name(), screen);
    const tarnix::Vec2 middle = session.design_to_view({384.0f, 512.0f});
    EXPECT_EQ(session.carousel_princess(), e.carousel_princess) << screen;
    EXPECT_EQ(session.carousel_card_at(middle), e.card_in_the_middle) << screen;
    EXPECT_EQ(session.room_princess(), e.room_princess) << screen;
    EXPECT_EQ(session.photo_badge_in_view().has_value(), e.room_princess != 0) << screen;
    // Some point of the screen lies on a category button exactly when a room is on show, and the
    // button's box holds the point.
    bool any_button = false;
    for (float x = 8.0f; x < 768.0f; x += 32.0f) {
      for (float y = 8.0f; y < 1024.0f; y += 32.0f) {
        const tarnix::Vec2 at{x, y};
        const auto button = session.category_at(at);
        if (!button) continue;
        any_button = true;
        EXPECT_EQ(button->room, e.room_princess);
        EXPECT_FALSE(button->category.empty());
        EXPECT_TRUE(button->box.contains(at)) << button->category;
      }
    }
    EXPECT_EQ(any_button, e.room_princess != 0) << screen;
  }
}

}  // namespace
}  // namespace front_test
