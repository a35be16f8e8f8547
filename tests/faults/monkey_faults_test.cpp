// SPDX-License-Identifier: MIT
// The monkey plays on while a fault is injected: every rule still holds after every event.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "host/driver/game_runner.h"
#include "sdl_audio_backend.h"
#include "tarnix/engine.h"
#include "tarnix/settings.h"
#include "tests/faults/fault_support.h"
#include "tests/monkey/session.h"

namespace faults {
namespace {

namespace fs = std::filesystem;

// A passing run plays exactly this many events. The latest change a fault makes is at event 6 * 60
// = 360, which leaves 240 events to show how the game goes on afterwards.
constexpr std::size_t kEvents = 600;
constexpr std::size_t kFaultAt = 60;

// One row of the table below. The text serves as the failure message and, cut to letters and
// digits, as the test's name, so two rows must still differ after that cut.
struct MonkeyFault {
  const char* what;
  // Prepares the run (a damaged pack lives as long as the fixture); may set before_event.
  std::function<void(monkey::RunConfig&, PackCopy& pack, const std::string& data)> prepare;
};

const MonkeyFault kMonkeyFaults[] = {
    {"a tenth of the pictures damaged",
     [](monkey::RunConfig& c, PackCopy& pack, const std::string&) {
       damage_a_tenth(pack, 3);
       c.resource_dir = pack.dir();
     }},
    {"the sounds missing",
     [](monkey::RunConfig& c, PackCopy& pack, const std::string&) {
       for (const char* s : {"BG.mp3", "MAIN1.mp3", "other button.mp3"}) fs::remove(pack.path(s));
       c.resource_dir = pack.dir();
     }},
    {"the data directory vanishing, twice",
     [](monkey::RunConfig& c, PackCopy&, const std::string& data) {
       c.before_event = [data](driver::GameRunner&, std::size_t i) {
         // Events 60 and 300: the second removal also takes whatever was written there in the 240
         // events between. Removing a path that is already gone is no error.
         if (i == kFaultAt || i == 5 * kFaultAt) fs::remove_all(data);
       };
     }},
    {"the data directory turning into a file",
     [](monkey::RunConfig& c, PackCopy&, const std::string& data) {
       c.before_event = [data](driver::GameRunner&, std::size_t i) {
         if (i != kFaultAt) return;
         // The directory has to go first, since a stream cannot open a path that is a directory
         // for writing.
         fs::remove_all(data);
         std::ofstream(data) << "not a directory";
       };
     }},
    {"the disk full for a while",
     [](monkey::RunConfig& c, PackCopy&, const std::string&) {
       c.before_event = [](driver::GameRunner& runner, std::size_t i) {
         // The limit of zero holds from event 60 until event 360, so both the failing stretch and
         // the return to normal are played.
         if (i == kFaultAt) runner.engine().settings().set_write_limit_for_testing(0);
         if (i == 6 * kFaultAt)
           runner.engine().settings().set_write_limit_for_testing(std::nullopt);
       };
     }},
    {"no audio device",
     [](monkey::RunConfig& c, PackCopy&, const std::string&) {
       ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
       c.before_event = [](driver::GameRunner& runner, std::size_t i) {
         // Swapped in before the first event, with the variable already set: SDL reads it when it
         // starts its audio.
         if (i == 0) {
           runner.engine().audio().set_backend(
               std::make_unique<wardrova::desktop::SdlAudioBackend>());
         }
       };
     }},
};

class MonkeyUnderFault : public ::testing::TestWithParam<MonkeyFault> {};

TEST_P(MonkeyUnderFault, KeepsEveryRule) {
  PackCopy pack;
  driver::TempDir temp;
  // A path below the temporary directory, so a fault can delete it or put a file in its place
  // while the parent stays.
  const std::string data = temp.path() + "/data";
  monkey::RunConfig config = monkey::RunConfig::for_seed(21, kEvents);
  config.frame_width = 240;
  config.frame_height = 320;
  config.data_dir = data;
  config.settings_saved = false;
  // Called after the common settings, so a row's own choices win, and before the run that reads
  // them.
  GetParam().prepare(config, pack, data);
  const monkey::RunResult result = monkey::run_isolated(config);
  ::unsetenv("SDL_AUDIODRIVER");
  if (result.failure) {
    FAIL() << GetParam().what << "\n"
           << monkey::report(config, result,
                             monkey::shrink(config, result.events, *result.failure, 60));
  }
  EXPECT_EQ(result.events.size(), kEvents);
  // Without this, a run stuck on one screen would pass by breaking no rule.
  EXPECT_GE(result.coverage.screens.size(), 4u) << "the monkey got nowhere";
}

INSTANTIATE_TEST_SUITE_P(Faults, MonkeyUnderFault, ::testing::ValuesIn(kMonkeyFaults),
                         [](const ::testing::TestParamInfo<MonkeyFault>& info) {
                           std::string name;
                           // GoogleTest takes only letters, digits and underscores here: "no audio
                           // device" becomes "noaudiodevice".
                           for (const char* p = info.param.what; *p != '\0'; ++p) {
                             if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                           }
                           return name;
                         });

}  // namespace
}  // namespace faults
