// SPDX-License-Identifier: MIT
// Stored settings survive a flush and a reload, a bad file starts the store empty with one log
// line, a flush that fails part-way leaves the previous file readable, one into a vanished
// directory makes it again, and what a killed flush left behind goes at the next open.
#include "tarnix/settings.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <filesystem>
#include <fstream>
#include <iterator>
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
  const char* bad_files[] = {"", "not json", "{\"Scale_Ratio\": 1.0", "[1, 2]", "3",
                             "{\"Scale_Ratio\": \"1.0\"}", "{\"Ad_Gravity_Bottom\": null}",
                             "{\"a\": true, \"b\": {\"c\": 1}}", "{\"Scale_Ratio\": 1e300}",
                             // Beyond a float's range, though a double holds them.
                             "{\"Scale_Ratio\": 1e39}", "{\"Scale_Ratio\": -3.4028236e38}"};
  for (const char* text : bad_files) {
    write_file(text);
    take_log();
    tarnix::Settings settings;
    settings.open(path());
    EXPECT_TRUE(settings.values().empty()) << text;
    EXPECT_EQ(take_log().size(), 1u) << text;
    // Kept aside byte for byte, where the next flush cannot reach it.
    if (*text != '\0') {
      std::ifstream aside(path() + ".damaged", std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), text);
    }
    // The store works from there on and replaces the bad file.
    settings.set_bool("Ad_Gravity_Bottom", true);
    ASSERT_TRUE(settings.flush());
    tarnix::Settings reloaded;
    reloaded.open(path());
    EXPECT_TRUE(reloaded.get_bool("Ad_Gravity_Bottom")) << text;
  }
}

// A file of up to 1 MB is read; one byte more and it is kept aside unread, the store empty.
TEST_F(SettingsTest, AFileOverOneMegabyteIsKeptAsideUnread) {
  const std::string head = "{\"Ad_Gravity_Bottom\": true";
  for (const std::size_t size :
       {tarnix::Settings::kMaxFileBytes, tarnix::Settings::kMaxFileBytes + 1}) {
    std::filesystem::remove(path() + ".damaged");
    write_file(head + std::string(size - head.size() - 1, ' ') + "}");
    take_log();
    tarnix::Settings settings;
    settings.open(path());
    const std::vector<std::string> lines = take_log();
    if (size <= tarnix::Settings::kMaxFileBytes) {
      EXPECT_TRUE(settings.get_bool("Ad_Gravity_Bottom"));
      EXPECT_TRUE(lines.empty());
      continue;
    }
    EXPECT_TRUE(settings.values().empty());
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0], "settings: ignoring \"" + path() +
                            "\": larger than 1048576 bytes; kept aside as \"" + path() +
                            ".damaged\"; starting empty");
    EXPECT_EQ(std::filesystem::file_size(path() + ".damaged"), size);
    EXPECT_FALSE(std::filesystem::exists(path()));
  }
}

TEST_F(SettingsTest, TheLargestFloatLoads) {
  write_file("{\"big\": 3.4028234663852886e38, \"small\": -3.4028234663852886e38}");
  tarnix::Settings settings;
  settings.open(path());
  EXPECT_EQ(settings.get_float("big"), FLT_MAX);
  EXPECT_EQ(settings.get_float("small"), -FLT_MAX);
  EXPECT_TRUE(take_log().empty());
}

TEST_F(SettingsTest, FailedFlushKeepsTheOldFile) {
  tarnix::Settings settings;
  settings.open(path());
  settings.set_float("Scale_Ratio", 1.0f);
  settings.set_bool("Ad_Gravity_Bottom", true);
  ASSERT_TRUE(settings.flush());
  const std::string old_file = read_file();
  EXPECT_EQ(settings.flushes_written(), 1u);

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
  EXPECT_EQ(settings.flushes_written(), 1u) << "a failed flush wrote nothing";
  settings.set_write_limit_for_testing(std::nullopt);
  ASSERT_TRUE(settings.flush());
  EXPECT_EQ(settings.flushes_written(), 2u);
  tarnix::Settings reloaded;
  reloaded.open(path());
  EXPECT_EQ(reloaded.get_float("Scale_Ratio"), 0.5f);
}

TEST_F(SettingsTest, FlushWithoutAFileFails) {
  tarnix::Settings settings;
  settings.set_bool("x", true);
  EXPECT_FALSE(settings.flush());
  EXPECT_EQ(take_log().size(), 1u);
}

// A missing directory is made again by the flush; one that cannot be made (below a file, or a
// link to nowhere) fails the flush with one line.
TEST_F(SettingsTest, FlushMakesAMissingDirectoryAgain) {
  std::ofstream(temp() / "a file") << "x";
  std::filesystem::create_directory_symlink(temp() / "gone" / "away", temp() / "dangling");
  struct Case {
    const char* dir;
    bool stored;
  };
  const Case cases[] = {{"no such dir/deeper", true}, {"a file/dir", false}, {"dangling", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dir);
    const std::string file = (temp() / c.dir / "s.json").string();
    tarnix::Settings settings;
    settings.open(file);
    settings.set_bool("x", true);
    take_log();
    EXPECT_EQ(settings.flush(), c.stored);
    EXPECT_EQ(take_log().size(), c.stored ? 0u : 1u);
    tarnix::Settings reloaded;
    reloaded.open(file);
    EXPECT_EQ(reloaded.get_bool("x"), c.stored);
  }
}

// A flush killed between writing its temporary file and the rename leaves the temporary file; the
// next open removes it and nothing else.
TEST_F(SettingsTest, OpenRemovesTemporaryFilesOfKilledFlushes) {
  write_file("{\"x\": true}");
  struct Left {
    const char* name;
    bool temporary;
  };
  const Left left[] = {{"settings.json.a1B2c3", true},
                       {"settings.json.ZZZZZZ", true},
                       {"settings.json.bak", false},
                       {"settings.json.a1B2c3d", false},
                       {"other.json.a1B2c3", false}};
  for (const Left& l : left) std::ofstream(temp() / l.name) << "{\"x\": ";
  tarnix::Settings settings;
  settings.open(path());
  EXPECT_TRUE(settings.get_bool("x"));
  for (const Left& l : left) {
    EXPECT_EQ(std::filesystem::exists(temp() / l.name), !l.temporary) << l.name;
  }
}

}  // namespace
}  // namespace media_test
