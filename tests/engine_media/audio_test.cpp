// SPDX-License-Identifier: MIT
// The audio engine over the null backend: music replaces music and plays on by the clock, volumes
// read back as set while the backend gets 0..1, effects get distinct non-zero ids, a missing
// sound file is a log line, and music whose file comes later starts then.
#include "tarnix/audio.h"

#include <gtest/gtest.h>

#include "media_test_support.h"

namespace media_test {
namespace {

class AudioTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    for (const char* name : {"BG.mp3", "MAIN1.mp3", "other button.mp3"})
      write_resource(name, {1, 2});
  }
  tarnix::AudioEngine& audio() { return eng().audio(); }
  tarnix::NullAudioBackend& null() {
    return dynamic_cast<tarnix::NullAudioBackend&>(audio().backend());
  }
};

TEST_F(AudioTest, MusicReplacesAndAdvancesByTheClock) {
  audio().play_background_music("BG.mp3", true);
  EXPECT_TRUE(audio().is_background_music_playing());
  EXPECT_EQ(audio().background_music(), "BG.mp3");
  EXPECT_EQ(null().music(), (resource_dir() / "BG.mp3").string());
  EXPECT_TRUE(null().looping());
  // The director advances audio even while the frame loop is stopped.
  eng().director().stop_animation();
  eng().director().main_loop(1.5f);
  audio().advance(0.5);
  EXPECT_DOUBLE_EQ(null().position(), 2.0);

  audio().play_background_music("MAIN1.mp3", false);
  EXPECT_EQ(audio().background_music(), "MAIN1.mp3");
  EXPECT_FALSE(null().looping());
  EXPECT_DOUBLE_EQ(null().position(), 0.0);
  audio().stop_background_music();
  EXPECT_FALSE(audio().is_background_music_playing());
  audio().advance(1.0);
  EXPECT_DOUBLE_EQ(null().position(), 0.0);
}

TEST_F(AudioTest, VolumesReadBackAsSetAndClampForTheBackend) {
  const struct {
    float set;
    float backend;
  } cases[] = {{0.0f, 0.0f}, {0.2f, 0.2f}, {1.0f, 1.0f}, {10.0f, 1.0f}, {-1.0f, 0.0f}};
  for (const auto& c : cases) {
    audio().set_background_music_volume(c.set);
    audio().set_effects_volume(c.set);
    EXPECT_EQ(audio().background_music_volume(), c.set);
    EXPECT_EQ(audio().effects_volume(), c.set);
    EXPECT_EQ(null().music_volume(), c.backend) << c.set;
    EXPECT_EQ(null().effects_volume(), c.backend) << c.set;
  }
  // A new backend starts at the volumes already set.
  audio().set_backend(std::make_unique<tarnix::NullAudioBackend>());
  EXPECT_EQ(null().music_volume(), 0.0f);
}

TEST_F(AudioTest, EffectsHaveDistinctIdsAndStop) {
  const std::uint32_t a = audio().play_effect("other button.mp3");
  const std::uint32_t b = audio().play_effect("other button.mp3");
  EXPECT_NE(a, 0u);
  EXPECT_NE(b, 0u);
  EXPECT_NE(a, b);
  audio().stop_effect(a);
  ASSERT_EQ(null().effects().size(), 2u);
  EXPECT_EQ(null().effects()[0].id, a);
  EXPECT_FALSE(null().effects()[0].playing);
  EXPECT_TRUE(null().effects()[1].playing);
  EXPECT_EQ(null().effects()[1].file, (resource_dir() / "other button.mp3").string());
  audio().stop_effect(0);  // the id of "no effect yet"
  audio().stop_all_effects();
  EXPECT_FALSE(null().effects()[1].playing);
}

// The null backend keeps only the most recent effects, so hours of clicks stay small.
TEST_F(AudioTest, NullBackendKeepsTheMostRecentEffects) {
  constexpr std::size_t kKept = tarnix::NullAudioBackend::kEffectsKept;
  std::uint32_t last = 0;
  for (std::size_t i = 0; i < kKept + 5; ++i) last = audio().play_effect("other button.mp3");
  ASSERT_EQ(null().effects().size(), kKept);
  EXPECT_EQ(null().effects().back().id, last);
  EXPECT_EQ(null().effects().front().id, last - kKept + 1);
  audio().stop_effect(last);
  EXPECT_FALSE(null().effects().back().playing);
}

TEST_F(AudioTest, MissingSoundIsALogLine) {
  audio().play_background_music("BG.mp3", true);
  take_log();
  audio().play_background_music("nothing.mp3", true);
  EXPECT_FALSE(audio().is_background_music_playing());
  EXPECT_NE(audio().play_effect("../BG.mp3"), 0u);
  EXPECT_TRUE(null().effects().empty());
  const std::vector<std::string> lines = take_log();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_NE(lines[0].find("\"nothing.mp3\""), std::string::npos);
  EXPECT_NE(lines[1].find("\"../BG.mp3\""), std::string::npos);
}

// Music asked for before its file came starts when the file is there, unless something stopped or
// replaced it meanwhile; it is asked for once, quietly.
TEST_F(AudioTest, MusicWithoutItsFileStartsWhenTheFileArrives) {
  const struct {
    const char* what;
    void (*meanwhile)(tarnix::AudioEngine& audio);
    const char* playing;  // nullptr: nothing plays
  } kCases[] = {
      {"nothing else", [](tarnix::AudioEngine&) {}, "late.mp3"},
      {"stopped", [](tarnix::AudioEngine& a) { a.stop_background_music(); }, nullptr},
      {"replaced", [](tarnix::AudioEngine& a) { a.play_background_music("BG.mp3", true); },
       "BG.mp3"},
  };
  for (const auto& c : kCases) {
    audio().play_background_music("late.mp3", false);
    EXPECT_FALSE(audio().start_arrived_music()) << c.what << ": its file is not there yet";
    c.meanwhile(audio());
    write_resource("late.mp3", {1, 2});
    take_log();
    const bool started = audio().start_arrived_music();
    EXPECT_EQ(started, c.playing != nullptr && std::string(c.playing) == "late.mp3") << c.what;
    EXPECT_FALSE(audio().start_arrived_music()) << c.what << ": started once";
    EXPECT_EQ(audio().is_background_music_playing(), c.playing != nullptr) << c.what;
    if (c.playing) {
      EXPECT_EQ(audio().background_music(), c.playing) << c.what;
    }
    if (started) {
      EXPECT_FALSE(null().looping()) << c.what;
    }
    EXPECT_TRUE(take_log().empty()) << c.what;
    audio().stop_background_music();
    std::filesystem::remove(resource_dir() / "late.mp3");
  }
}

}  // namespace
}  // namespace media_test
