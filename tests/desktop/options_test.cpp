// SPDX-License-Identifier: MIT
// Command-line parsing: every option in both spellings, and the values that must be refused.
#include "options.h"

#include <gtest/gtest.h>

#include <vector>

namespace wardrova::desktop {
namespace {

// Runs argument lists through parse_options and checks both outcomes: a filled options value, or
// an empty one with an error text. Arguments travel as string views, so the strings behind them
// must outlive the call; literals do, and built strings need an owner. The tests cover accepted
// spellings, defaults, refusals and the help text.
ParseResult parse(std::vector<std::string_view> args) {
  return parse_options(args);
}

TEST(OptionsTest, AcceptsEveryOptionInBothSpellings) {
  for (bool with_equals : {false, true}) {
    SCOPED_TRACE(with_equals ? "--name=value" : "--name value");
    std::vector<std::string> owned;
    auto add = [&](std::string name, std::string value) {
      // For "--banner" and "90" this adds the single argument "--banner=90" in one pass and two
      // separate arguments in the other.
      if (with_equals) {
        owned.push_back(name + "=" + value);
      } else {
        owned.push_back(name);
        owned.push_back(value);
      }
    };
    add("--data-dir", "/d");
    add("--resources", "/r");
    add("--banner", "90");
    add("--analytics-log", "events.jsonl");
    add("--window-size", "600x800");
    add("--renderer", "cpu");
    owned.push_back("--no-ads");
    // The views are taken only after the last push_back, since a growing vector moves its strings
    // and would leave earlier views dangling.
    const std::vector<std::string_view> args(owned.begin(), owned.end());
    const ParseResult result = parse_options(args);
    ASSERT_TRUE(result.options) << result.error;
    const Options& o = *result.options;
    EXPECT_EQ(o.data_dir, "/d");
    EXPECT_EQ(o.resources, "/r");
    EXPECT_EQ(o.banner_percent, 90);
    EXPECT_EQ(o.analytics_log, "events.jsonl");
    ASSERT_TRUE(o.window_size);
    EXPECT_EQ(o.window_size->width, 600);
    EXPECT_EQ(o.window_size->height, 800);
    EXPECT_EQ(o.renderer, RendererChoice::Cpu);
    EXPECT_TRUE(o.no_ads);
    EXPECT_FALSE(o.help);
  }
}

TEST(OptionsTest, DefaultsRecordNothingAndShowAds) {
  const ParseResult result = parse({});
  ASSERT_TRUE(result.options);
  EXPECT_FALSE(result.options->analytics_log);
  EXPECT_FALSE(result.options->no_ads);
  EXPECT_FALSE(result.options->banner_percent);
  EXPECT_EQ(result.options->renderer, RendererChoice::Gl);
  EXPECT_EQ(parse({"--renderer=gl"}).options->renderer, RendererChoice::Gl);
  EXPECT_TRUE(parse({"--help"}).options->help);
}

TEST(OptionsTest, RefusesBadCommandLines) {
  // 0 and 101 sit just outside the accepted ends, and "90%" must be refused rather than read as
  // 90. An empty value after "--banner" gets the range message, while no value at all gets "needs
  // a value".
  const struct {
    std::vector<std::string_view> args;
    std::string_view error_part;
  } kCases[] = {
      {{"--banner", "0"}, "1 to 100"},
      {{"--banner", "101"}, "1 to 100"},
      {{"--banner", "90%"}, "1 to 100"},
      {{"--banner", "-5"}, "1 to 100"},
      {{"--banner", ""}, "1 to 100"},
      {{"--banner"}, "needs a value"},
      {{"--window-size", "800"}, "WIDTHxHEIGHT"},
      {{"--window-size", "10x800"}, "WIDTHxHEIGHT"},
      {{"--window-size", "800x99999"}, "WIDTHxHEIGHT"},
      {{"--window-size", "8 00x600"}, "WIDTHxHEIGHT"},
      {{"--renderer", "vulkan"}, "gl or cpu"},
      {{"--renderer", "GL"}, "gl or cpu"},
      {{"--renderer"}, "needs a value"},
      {{"--data-dir="}, "not empty"},
      {{"--analytics-log", ""}, "not empty"},
      {{"--no-ads=yes"}, "takes no value"},
      {{"--ads"}, "unknown option"},
      {{"-h"}, "unknown option"},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(testing::PrintToString(c.args));
    const ParseResult result = parse(c.args);
    EXPECT_FALSE(result.options);
    // Only a fragment is matched, so the wording around it may change freely.
    EXPECT_NE(result.error.find(c.error_part), std::string::npos) << result.error;
  }
}

TEST(OptionsTest, HelpListsEveryOptionAndTheKeys) {
  const std::string help = help_text();
  // This list is kept by hand, so a new option or key is checked only once it is added here.
  for (std::string_view word : {"--data-dir", "--resources", "--no-ads", "--banner",
                                "--analytics-log", "--window-size", "--renderer", "--help", "F11",
                                "Escape", "Backspace", "F2", "F3", "P, or the camera badge"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
}

}  // namespace
}  // namespace wardrova::desktop
