// SPDX-License-Identifier: MIT
// The resource pack is damaged: a tenth of its pictures deleted, emptied, cut short, overwritten
// or claiming an impossible size; or its sounds are gone. Every screen is still built with all its
// nodes and works; each damaged picture is logged by the texture cache alone, once however often it
// is asked for (and read again each time); each missing sound once per attempt to play it.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/process_state.h"
#include "host/driver/game_runner.h"
#include "tarnix/engine.h"
#include "tarnix/texture_cache.h"
#include "tests/faults/fault_support.h"
#include "tests/monkey/invariants.h"

namespace faults {
namespace {

constexpr int kFrameWidth = 240;
constexpr int kFrameHeight = 320;

std::unique_ptr<driver::GameRunner> launch(const std::string& resources) {
  sound_On_Off = 1;
  ScalePixels = 100.0f;
  driver::RunnerOptions options;
  options.frame_width = kFrameWidth;
  options.frame_height = kFrameHeight;
  options.resource_dir = resources;
  auto runner = std::make_unique<driver::GameRunner>(options);
  runner->launch();
  runner->step();
  return runner;
}

std::vector<Stop> tour_of(driver::GameRunner& runner) {
  monkey::Checker checker;
  return tour(runner, checker);
}

// The tour on the whole pack, for comparison.
const std::vector<Stop>& whole_pack_tour() {
  static const std::vector<Stop> stops = [] {
    auto runner = launch("");
    return tour_of(*runner);
  }();
  return stops;
}

std::size_t count_mentions(const std::vector<std::string>& lines, const std::string& name,
                           std::size_t* from_the_cache) {
  const std::string quoted = "\"" + name + "\"";
  std::size_t n = 0;
  for (const std::string& line : lines) {
    if (line.find(quoted) == std::string::npos) continue;
    ++n;
    if (line.starts_with("texture: cannot read " + quoted) ||
        line.starts_with("texture: cannot decode " + quoted)) {
      ++*from_the_cache;
    }
  }
  return n;
}

class DamagedPack : public ::testing::TestWithParam<std::size_t> {};

TEST_P(DamagedPack, EveryScreenWorksAndEachDamagedPictureIsTriedAgainOnEveryLoad) {
  const std::vector<Stop>& whole = whole_pack_tour();
  ASSERT_TRUE(every_screen(whole));
  PackCopy pack;
  const std::vector<Damaged> damaged = damage_a_tenth(pack, GetParam());
  ASSERT_GT(damaged.size(), pack.images().size() / 11);
  auto runner = launch(pack.dir());
  // A picture that did not load leaves an empty sprite, so no node is missing anywhere.
  EXPECT_EQ(tour_of(*runner), whole);

  const std::vector<std::string> lines = runner->engine().log().lines();
  const tarnix::TextureCache& cache = runner->engine().texture_cache();
  std::size_t requested = 0;
  std::size_t reads = 0;
  for (const Damaged& d : damaged) {
    SCOPED_TRACE(d.name);
    std::size_t from_the_cache = 0;
    const std::size_t mentions = count_mentions(lines, d.name, &from_the_cache);
    EXPECT_EQ(mentions, from_the_cache) << "another module logs the same failure";
    EXPECT_FALSE(cache.contains(d.name));
    requested += cache.read_count(d.name) > 0;
    reads += cache.read_count(d.name);
  }
  // The tour shows every screen, so most damaged pictures were asked for (not all: a full-view
  // picture is only asked for when its item is carried over from the other view).
  EXPECT_GT(requested, damaged.size() * 3 / 4);
  // A failure is not cached: the menu and the carousel are built several times in the tour, and
  // each time their damaged pictures are read from disk again.
  EXPECT_GT(reads, requested);
}

// Each damaged picture is logged once however often it is asked for ("shopcircle.png" is asked for
// three times by each carousel built).
TEST_P(DamagedPack, EachDamagedPictureIsLoggedOnlyOnce) {
  PackCopy pack;
  const std::vector<Damaged> damaged = damage_a_tenth(pack, GetParam());
  auto runner = launch(pack.dir());
  tour_of(*runner);
  const std::vector<std::string> lines = runner->engine().log().lines();
  for (const Damaged& d : damaged) {
    std::size_t from_the_cache = 0;
    const std::size_t mentions = count_mentions(lines, d.name, &from_the_cache);
    EXPECT_EQ(mentions, runner->engine().texture_cache().read_count(d.name) > 0 ? 1u : 0u)
        << d.name;
  }
}

INSTANTIATE_TEST_SUITE_P(Tenths, DamagedPack, ::testing::Values(0u, 3u, 7u),
                         [](const ::testing::TestParamInfo<std::size_t>& info) {
                           return "from" + std::to_string(info.param);
                         });

TEST(MissingSounds, EveryScreenWorksSilentlyAndSaysSoOncePerSound) {
  PackCopy pack;
  constexpr const char* kSounds[] = {"BG.mp3", "MAIN1.mp3", "other button.mp3"};
  for (const char* sound : kSounds) ASSERT_TRUE(std::filesystem::remove(pack.path(sound))) << sound;
  auto runner = launch(pack.dir());
  runner->tap({398.0f, 236.0f});  // the splash starts "BG.mp3", the menu "MAIN1.mp3"
  ASSERT_EQ(runner->screen_name(), "HelloWorld");
  EXPECT_TRUE(every_screen(tour_of(*runner)));
  const std::vector<std::string> lines = runner->engine().log().lines();
  const auto count = [&](const std::string& line) {
    return std::count(lines.begin(), lines.end(), line);
  };
  EXPECT_EQ(count("audio: cannot play \"BG.mp3\": no such sound file"), 1);
  // The music is asked for by each main menu built with sound on (the tap's, the tour's first and
  // last) and by the sound switch turned on again; the click by each of the tour's five presses.
  EXPECT_EQ(count("audio: cannot play \"MAIN1.mp3\": no such sound file"), 4);
  EXPECT_EQ(count("audio: cannot play \"other button.mp3\": no such sound file"), 5);
  // Nothing reached the backend, and the switch still works: both presses left sound on.
  EXPECT_EQ(runner->null_audio()->music(), "");
  EXPECT_EQ(sound_On_Off, 1);
  EXPECT_EQ(runner->engine().audio().background_music_volume(), 10.0f);
}

}  // namespace
}  // namespace faults
