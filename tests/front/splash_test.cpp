// SPDX-License-Identifier: MIT
// The splash screen: layout, only the release point counts, the back key stays.
#include "front_fixture.h"
#include "tarnix/sprite.h"

namespace front_test {
namespace {

class SplashTest : public FrontTest {};

TEST_F(SplashTest, PictureAndPlayButtonInDrawOrder) {
  driver::GameRunner& r = launch();
  const tarnix::Layer* screen = r.screen();
  ASSERT_NE(screen, nullptr);
  ASSERT_EQ(screen->children().size(), 2u);
  const auto* picture = dynamic_cast<const tarnix::Sprite*>(screen->children()[0]);
  const auto* button = dynamic_cast<const tarnix::Sprite*>(screen->children()[1]);
  ASSERT_TRUE(picture && button);
  EXPECT_EQ(picture->image_name(), "splash_orvelle_portarit.png");
  EXPECT_EQ(picture->position(), (tarnix::Vec2{384.0f, 512.0f}));
  EXPECT_EQ(button->image_name(), "play_portrait.png");
  EXPECT_EQ(button->position(), (tarnix::Vec2{398.0f, 236.0f}));
  EXPECT_TRUE(screen->touch_enabled());
  EXPECT_TRUE(screen->keypad_enabled());
}

struct ReleaseCase {
  const char* name;
  tarnix::Vec2 down;
  tarnix::Vec2 up;
  bool starts;
  const char* coordinates_line;
};

// The play button is hit-tested where the touch ends, never where it began.
TEST_F(SplashTest, OnlyAReleaseOnThePlayButtonStartsTheGame) {
  const ReleaseCase cases[] = {
      {"on, on", {398, 236}, {398, 236}, true, "ccp(POSX*398,POSY*236)"},
      {"off, on", {40, 900}, {400, 240}, true, "ccp(POSX*400,POSY*240)"},
      {"on, off", {398, 236}, {40, 900}, false, "ccp(POSX*40,POSY*900)"},
      {"off, off", {700, 60}, {700, 60}, false, "ccp(POSX*700,POSY*60)"},
  };
  for (const ReleaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    driver::GameRunner& r = launch();
    r.down(c.down);
    r.move(c.up);
    engine().log().clear();
    r.up(c.up);
    EXPECT_EQ(r.screen_name(), c.starts ? "HelloWorld" : "SplashActivity");
    const std::vector<std::string> lines = log_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), c.coordinates_line);
    EXPECT_EQ(logged("method called"), c.starts);
    // No transition: the main menu runs on the next frame with its own music, at full volume.
    EXPECT_FALSE(engine().director().in_transition());
    EXPECT_EQ(engine().audio().background_music(), c.starts ? "MAIN1.mp3" : "");
    if (c.starts) {
      EXPECT_EQ(engine().audio().background_music_volume(), 10.0f);
    }
  }
}

// With sound off the splash still starts "BG.mp3"; the main menu then leaves it playing, muted.
TEST_F(SplashTest, SplashMusicStartsWhateverTheSoundSwitchSays) {
  sound_On_Off = 0;
  driver::GameRunner& r = launch();
  r.tap({398.0f, 236.0f});
  EXPECT_EQ(r.screen_name(), "HelloWorld");
  EXPECT_EQ(engine().audio().background_music(), "BG.mp3");
  EXPECT_TRUE(r.null_audio()->looping());
  EXPECT_EQ(engine().audio().background_music_volume(), 0.0f);
}

}  // namespace
}  // namespace front_test
