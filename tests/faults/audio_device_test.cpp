// SPDX-License-Identifier: MIT
// No audio device: the desktop host's SDL backend finds none, says so once and plays on silently;
// the game goes through every screen and its sound switch still governs the volumes.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <memory>
#include <string>

#include "app/process_state.h"
#include "host/driver/game_runner.h"
#include "sdl_audio_backend.h"
#include "tarnix/engine.h"
#include "tests/faults/fault_support.h"
#include "tests/monkey/invariants.h"

namespace faults {
namespace {

TEST(NoAudioDevice, TheGamePlaysOnSilently) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  sound_On_Off = 1;
  ScalePixels = 100.0f;
  driver::RunnerOptions options;
  options.frame_width = 240;
  options.frame_height = 320;
  driver::GameRunner runner(options);
  auto backend = std::make_unique<wardrova::desktop::SdlAudioBackend>();
  ASSERT_FALSE(backend->audible());
  runner.engine().audio().set_backend(std::move(backend));
  runner.launch();
  runner.step();
  runner.tap({398.0f, 236.0f});
  ASSERT_EQ(runner.screen_name(), "HelloWorld");
  monkey::Checker checker;
  EXPECT_TRUE(every_screen(tour(runner, checker)));
  EXPECT_EQ(runner.engine().audio().background_music(), "MAIN1.mp3");
  EXPECT_EQ(runner.engine().audio().background_music_volume(), 10.0f);
  std::size_t device_lines = 0;
  for (const std::string& line : runner.engine().log().lines()) {
    device_lines += line.starts_with("audio: no audio device");
  }
  EXPECT_EQ(device_lines, 1u);
  ::unsetenv("SDL_AUDIODRIVER");
}

// Without any device the headless host's null backend stands in; it keeps what a real backend
// would have done, so the switch can be followed through a whole game.
TEST(NoAudioDevice, TheNullBackendFollowsTheSoundSwitch) {
  sound_On_Off = 1;
  ScalePixels = 100.0f;
  driver::RunnerOptions options;
  options.frame_width = 240;
  options.frame_height = 320;
  driver::GameRunner runner(options);
  runner.launch();
  runner.step();
  runner.tap({398.0f, 236.0f});
  monkey::Checker checker;
  EXPECT_TRUE(every_screen(tour(runner, checker)));
  ASSERT_NE(runner.null_audio(), nullptr);
  EXPECT_EQ(runner.null_audio()->music(), runner.engine().files().resource_path("MAIN1.mp3"));
  EXPECT_TRUE(runner.null_audio()->music_playing());
  EXPECT_EQ(runner.null_audio()->music_volume(), 1.0f);
}

}  // namespace
}  // namespace faults
