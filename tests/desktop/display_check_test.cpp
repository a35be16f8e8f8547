// SPDX-License-Identifier: MIT
// No display: told before SDL starts when nothing points at one, and after it starts when SDL fell
// back to a driver that draws nowhere; a driver asked for through SDL_VIDEODRIVER is always used.
#include "display_check.h"

#include <gtest/gtest.h>

#include "desktop_test_support.h"

namespace wardrova::desktop {
namespace {

TEST(DisplayCheckTest, NoDisplayWhenNothingPointsAtOne) {
  const struct {
    std::map<std::string, std::string, std::less<>> env;
    bool missing;
  } kCases[] = {
      {{}, true},
      {{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}, true},
      {{{"HOME", "/home/a"}, {"SDL_VIDEODRIVER", ""}}, true},
      {{{"DISPLAY", ":0"}}, false},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {{{"SDL_VIDEODRIVER", "dummy"}}, false},
      {{{"SDL_VIDEODRIVER", "kmsdrm"}}, false},
  };
  for (const auto& c : kCases) {
    const auto reason = missing_display(test::env_of(c.env));
    EXPECT_EQ(reason.has_value(), c.missing) << testing::PrintToString(c.env);
  }
}

TEST(DisplayCheckTest, DriversThatDrawNowhereCountOnlyWhenAskedFor) {
  const auto nothing_asked = test::env_of({{"DISPLAY", ":0"}});
  const auto asked = test::env_of({{"SDL_VIDEODRIVER", "offscreen"}});
  const struct {
    const char* driver;
    bool unseen;
  } kCases[] = {
      {"offscreen", true}, {"dummy", true},    {"evdev", true},
      {"x11", false},      {"wayland", false}, {"KMSDRM", false},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(unseen_video_driver(c.driver, nothing_asked).has_value(), c.unseen) << c.driver;
    EXPECT_FALSE(unseen_video_driver(c.driver, asked)) << c.driver;
  }
}

TEST(DisplayCheckTest, TheMessageIsOneLinePointingAtTheBrowserAndTheHeadlessDriver) {
  const std::string line = no_display_message("DISPLAY and WAYLAND_DISPLAY are not set");
  EXPECT_EQ(line.find('\n'), std::string::npos);
  for (const char* part : {"no display", "DISPLAY and WAYLAND_DISPLAY are not set", "make serve",
                           "http://127.0.0.1:8000", "wardrova-headless"}) {
    EXPECT_NE(line.find(part), std::string::npos) << part;
  }
}

}  // namespace
}  // namespace wardrova::desktop
