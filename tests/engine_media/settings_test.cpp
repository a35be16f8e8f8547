// Stored settings survive a flush and a reload, a bad file starts the store empty with one log
// line, and a flush that fails part-way leaves the previous file readable.
#include "tarnix/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "media_test_support.h"

namespace media_test {
namespace {

class SettingsTest : public EngineTest {
 protected:
  std::string path() const { return (temp() / "settings.json").string(); }
  void write_file(const std::string& text) { std::ofstream(path(), std::ios::binary) << text; }
  std::string read_file() const {
    std::ifstream in(path(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(SettingsTest, ValuesSurviveFlushAndReload) {
  tarnix::Settings settings;
  settings.open(path());
  EXPECT_TRUE(take_log().empty()) << "a missing file is the normal first start";
  settings.set_float("Scale_Ratio", 0.91f);
  settings.set_bool("Ad_Gravity_Bottom", true);
  settings.set_bool("isAdColonyAdAvailable", false);
  ASSERT_TRUE(settings.flush());

  tarnix::Settings reloaded;
  reloaded.open(path());
  EXPECT_EQ(reloaded.get_float("Scale_Ratio"), 0.91f);
  EXPECT_TRUE(reloaded.get_bool("Ad_Gravity_Bottom"));
  EXPECT_FALSE(reloaded.get_bool("isAdColonyAdAvailable", true));
  // Missing keys and keys of the other type give the fallback.
  EXPECT_EQ(reloaded.get_float("none", 2.5f), 2.5f);
  EXPECT_EQ(reloaded.get_float("Ad_Gravity_Bottom", 7.0f), 7.0f);
  EXPECT_TRUE(reloaded.get_bool("Scale_Ratio", true));
  EXPECT_TRUE(take_log().empty());
}

TEST_F(SettingsTest, BadFileStartsEmpty) {
  const char* bad_files[] = {"",
                             "not json",
                             "{\"Scale_Ratio\": 1.0",
                             "[1, 2]",
                             "3",
                             "{\"Scale_Ratio\": \"1.0\"}",
                             "{\"Ad_Gravity_Bottom\": null}",
                             "{\"a\": true, \"b\": {\"c\": 1}}",
                             "{\"Scale_Ratio\": 1e300}"};
  for (const char* text : bad_files) {
    write_file(text);
    take_log();
    tarnix::Settings settings;
    settings.open(path());
    EXPECT_TRUE(settings.values().empty()) << text;
    EXPECT_EQ(take_log().size(), 1u) << text;
    // The store works from there on and replaces the bad file.
    settings.set_bool("Ad_Gravity_Bottom", true);
    ASSERT_TRUE(settings.flush());
    tarnix::Settings reloaded;
    reloaded.open(path());
    EXPECT_TRUE(reloaded.get_bool("Ad_Gravity_Bottom")) << text;
  }
}

TEST_F(SettingsTest, FailedFlushKeepsTheOldFile) {
  tarnix::Settings settings;
  settings.open(path());
  settings.set_float("Scale_Ratio", 1.0f);
  settings.set_bool("Ad_Gravity_Bottom", true);
  ASSERT_TRUE(settings.flush());
  const std::string old_file = read_file();

  settings.set_float("Scale_Ratio", 0.5f);
  settings.set_bool("Ad_Gravity_Bottom", false);
  for (std::size_t limit : {std::size_t{0}, std::size_t{3}, old_file.size() / 2}) {
    settings.set_write_limit_for_testing(limit);
    take_log();
    EXPECT_FALSE(settings.flush()) << limit;
    EXPECT_EQ(take_log().size(), 1u);
    EXPECT_EQ(read_file(), old_file) << limit;
    tarnix::Settings reloaded;
    reloaded.open(path());
    EXPECT_EQ(reloaded.get_float("Scale_Ratio"), 1.0f);
    EXPECT_TRUE(reloaded.get_bool("Ad_Gravity_Bottom"));
  }
  for (const auto& entry : std::filesystem::directory_iterator(temp())) {
    EXPECT_TRUE(entry.is_directory() || entry.path() == path()) << "left over: " << entry.path();
  }
  settings.set_write_limit_for_testing(std::nullopt);
  ASSERT_TRUE(settings.flush());
  tarnix::Settings reloaded;
  reloaded.open(path());
  EXPECT_EQ(reloaded.get_float("Scale_Ratio"), 0.5f);
}

TEST_F(SettingsTest, FlushWithoutAFileFails) {
  tarnix::Settings settings;
  settings.set_bool("x", true);
  EXPECT_FALSE(settings.flush());
  settings.open((temp() / "no such dir" / "s.json").string());
  settings.set_bool("x", true);
  EXPECT_FALSE(settings.flush());
  EXPECT_EQ(take_log().size(), 2u);
}

}  // namespace
}  // namespace media_test
