// SPDX-License-Identifier: MIT
// The analytics log: off by default, one JSON line per event, appended, and no identifiers.
#include "analytics_log.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "desktop_test_support.h"
#include "tarnix/engine.h"

namespace wardrova::desktop {
namespace {

// Parsing throws on a line that is not valid JSON, which fails the calling test, so each line has
// to be a complete document. A missing file reads as empty and gives no lines.
std::vector<nlohmann::json> lines_of(const std::string& path) {
  std::vector<nlohmann::json> lines;
  std::istringstream in(test::read_file(path));
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  return lines;
}

// Each test gets a new engine and directory. Logs are locals of the test bodies, so they are
// destroyed before the directory is removed.
class AnalyticsLogTest : public testing::Test {
 protected:
  tarnix::Engine engine_;
  test::TempDir dir_;
};

TEST_F(AnalyticsLogTest, WritesOneLinePerEventAndAppendsAcrossRuns) {
  const std::string path = dir_.file("events.jsonl");
  const std::time_t when = 1767225600;  // 2026-01-01T00:00:00Z
  {
    AnalyticsLog log;
    ASSERT_TRUE(log.open(path));
    log.session_started(when);
    log.screen_viewed("Wardrova_HelloWorld", when + 1);
  }
  {
    AnalyticsLog log;
    ASSERT_TRUE(log.open(path));
    log.screen_viewed("Wardrova_level3", when + 62);
  }
  const auto lines = lines_of(path);
  // Two events from the first log and one from the second; a second open that truncated the file
  // would leave one.
  ASSERT_EQ(lines.size(), 3u);
  // Comparing the whole object also rules out extra fields.
  EXPECT_EQ(lines[0],
            (nlohmann::json{{"time", "2026-01-01T00:00:00Z"}, {"event", "session_start"}}));
  EXPECT_EQ(lines[1], (nlohmann::json{{"time", "2026-01-01T00:00:01Z"},
                                      {"event", "screen_view"},
                                      {"screen", "Wardrova_HelloWorld"}}));
  EXPECT_EQ(lines[2]["screen"], "Wardrova_level3");
  EXPECT_EQ(lines[2]["time"], "2026-01-01T00:01:02Z");
}

TEST_F(AnalyticsLogTest, NothingIsWrittenWithoutAFile) {
  AnalyticsLog log;
  EXPECT_FALSE(log.recording());
  log.screen_viewed("Wardrova_HelloWorld", 0);  // must not crash or write anywhere
  // The parent directories do not exist, so opening has to fail.
  EXPECT_FALSE(log.open(dir_.file("no/such/dir/events.jsonl")));
  EXPECT_FALSE(log.recording());
  // One line, from the failed open: the earlier write without a file reported nothing.
  ASSERT_EQ(engine_.log().lines().size(), 1u);
  EXPECT_EQ(engine_.log().lines()[0].rfind("analytics: cannot open", 0), 0u);
}

TEST_F(AnalyticsLogTest, OddScreenNamesStillMakeValidJson) {
  const std::string path = dir_.file("events.jsonl");
  AnalyticsLog log;
  ASSERT_TRUE(log.open(path));
  // The byte 0xff is not valid UTF-8, which the JSON library's default dump rejects by throwing.
  log.screen_viewed("quote\" newline\n bad\xff", 0);
  const auto lines = lines_of(path);
  // An unescaped newline would have split the event in two.
  ASSERT_EQ(lines.size(), 1u);
  // A prefix check that stops before the bad byte, leaving its replacement open.
  EXPECT_EQ(lines[0]["screen"].get<std::string>().rfind("quote\" newline\n bad", 0), 0u);
}

}  // namespace
}  // namespace wardrova::desktop
