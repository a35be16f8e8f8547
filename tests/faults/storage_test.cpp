// SPDX-License-Identifier: MIT
// The data directory and the disk fail under the game: the directory vanishes, turns into a file
// or read-only; the disk fills up during a settings flush. Saving fails cleanly and says so, the
// old settings survive, nothing is reported as done that was not, and play goes on.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "app/process_state.h"
#include "host/driver/game_runner.h"
#include "screens/hello_world.h"
#include "tarnix/engine.h"
#include "tarnix/image.h"
#include "tarnix/menu.h"
#include "tarnix/settings.h"
#include "tests/faults/fault_support.h"
#include "tests/monkey/invariants.h"

namespace faults {
namespace {

namespace fs = std::filesystem;

std::string read_file(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override { stop(); }

  // A fresh game on a fresh data directory, at the main menu.
  void start() {
    stop();
    temp_ = std::make_unique<driver::TempDir>();
    sound_On_Off = 1;
    ScalePixels = 100.0f;
    driver::RunnerOptions options;
    options.frame_width = 240;
    options.frame_height = 320;
    options.data_dir = data_dir();
    runner_ = std::make_unique<driver::GameRunner>(options);
    runner_->launch();
    runner_->step();
    runner_->tap({398.0f, 236.0f});
    ASSERT_EQ(runner_->screen_name(), "HelloWorld");
  }
  void stop() {
    runner_.reset();
    if (temp_ == nullptr) return;
    std::error_code ec;
    fs::permissions(data_dir(), fs::perms::owner_all, ec);
    temp_.reset();
  }

  std::string data_dir() const { return temp_->path() + "/data"; }
  std::string settings_file() const { return data_dir() + "/settings.json"; }
  tarnix::Settings& settings() { return runner_->engine().settings(); }

  std::size_t logged(std::string_view prefix) {
    std::size_t n = 0;
    for (const std::string& line : runner_->engine().log().lines()) n += line.starts_with(prefix);
    return n;
  }

  // The stored values, read back as the next launch would.
  tarnix::Settings stored() {
    tarnix::Settings s;
    s.open(settings_file());
    return s;
  }

  // The share button, pressed once the panel is out; true when it said the picture was saved.
  bool share() {
    auto* menu = dynamic_cast<HelloWorld*>(runner_->screen());
    EXPECT_NE(menu, nullptr);
    if (menu == nullptr) return false;
    menu->ActionOnSettingPanel(item(menu, HelloWorld::kSettingsTag));
    runner_->wait(1.1);
    runner_->engine().log().clear();
    menu->ActionOnSettingPanel(item(menu, HelloWorld::kShareTag));
    runner_->wait(2.1);
    return logged("Image Captured Successfully") == 1;
  }

  static tarnix::MenuItem* item(tarnix::Node* node, int tag) {
    if (auto* i = dynamic_cast<tarnix::MenuItem*>(node); i && i->tag() == tag) return i;
    for (tarnix::Node* child : node->children()) {
      if (tarnix::MenuItem* found = item(child, tag)) return found;
    }
    return nullptr;
  }

  // Every screen still works; the settings file, where there is one, still parses.
  void play_on() {
    monkey::Checker checker(false);
    const std::vector<Stop> stops = tour(*runner_, checker);
    EXPECT_TRUE(every_screen(stops));
  }

  void no_temporary_files() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(data_dir(), ec)) {
      EXPECT_FALSE(entry.path().filename().string().starts_with("settings.json.")) << entry.path();
    }
  }

  std::unique_ptr<driver::TempDir> temp_;
  std::unique_ptr<driver::GameRunner> runner_;
};

struct DirectoryFault {
  const char* what;
  void (*apply)(const std::string& dir);
  // The flush (and the share) make the directory again, so saving works from then on.
  bool comes_back;
  // Permissions do not stop the superuser.
  bool needs_permissions;
};

constexpr DirectoryFault kDirectoryFaults[] = {
    {"vanishes", [](const std::string& dir) { fs::remove_all(dir); }, true, false},
    {"vanishes where it cannot be made again (a link to nowhere)",
     [](const std::string& dir) {
       fs::remove_all(dir);
       fs::create_directory_symlink(dir + "-gone/away", dir);
     },
     false, false},
    {"becomes a file",
     [](const std::string& dir) {
       fs::remove_all(dir);
       std::ofstream(dir) << "not a directory";
     },
     false, false},
    {"becomes read-only",
     [](const std::string& dir) {
       fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
     },
     false, true},
};

TEST_F(StorageTest, BrokenDataDirectoryFailsCleanlyAndPlayGoesOn) {
  for (const DirectoryFault& fault : kDirectoryFaults) {
    SCOPED_TRACE(fault.what);
    if (fault.needs_permissions && ::geteuid() == 0) {
      std::cout << "[ skipped  ] data directory " << fault.what << ": running as root\n";
      continue;
    }
    start();
    const std::string before = read_file(settings_file());
    fault.apply(data_dir());

    // A settings flush makes a vanished directory again and stores; with no directory to write to
    // the value stays in memory, one line says the write failed, and no half-written file is left.
    runner_->engine().log().clear();
    runner_->host_scale_my_view("90");
    EXPECT_FLOAT_EQ(settings().get_float("Scale_Ratio"), 0.91f);
    EXPECT_EQ(logged("files: cannot write"), fault.comes_back ? 0u : 1u);
    if (fault.comes_back) {
      EXPECT_FLOAT_EQ(stored().get_float("Scale_Ratio"), 0.91f);
    }
    no_temporary_files();

    // The share says whether it saved; only a saved picture reaches the share sheet.
    const std::size_t sheets = runner_->host().count("SaveImageAndroidJNI");
    const bool saved = share();
    EXPECT_EQ(saved, fault.comes_back);
    EXPECT_EQ(runner_->host().count("SaveImageAndroidJNI"), sheets + (saved ? 1 : 0));
    if (saved) {
      const std::string png = read_file(data_dir() + "/Image_Save.png");
      const auto image = tarnix::decode_image(
          {reinterpret_cast<const std::uint8_t*>(png.data()), png.size()}, "Image_Save.png");
      ASSERT_TRUE(image.has_value());
      EXPECT_EQ(image->width, 768);
      EXPECT_EQ(image->height, 1024);
    } else {
      EXPECT_EQ(logged("share: cannot save"), 1u);
    }

    // Once the directory is back, the next flush stores everything memory holds.
    runner_->host_ad_available();
    if (fault.comes_back) {
      EXPECT_FLOAT_EQ(stored().get_float("Scale_Ratio"), 0.91f);
      EXPECT_TRUE(stored().get_bool("isAdColonyAdAvailable"));
    } else if (fs::is_directory(data_dir())) {
      EXPECT_EQ(read_file(settings_file()), before);
    }
    play_on();
  }
}

struct DiskFull {
  const char* what;
  // Fills the disk before the flush (given the file's current size) and frees it after.
  std::function<void(tarnix::Settings&, std::size_t)> fill;
  std::function<void(tarnix::Settings&)> free;
};

// The kernel's limit on file size stands in for a full disk: writes past it fail with EFBIG.
rlimit g_saved_limit{};
void limit_file_size(std::size_t bytes) {
  std::signal(SIGXFSZ, SIG_IGN);
  ::getrlimit(RLIMIT_FSIZE, &g_saved_limit);
  rlimit limit = g_saved_limit;
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}
void unlimit_file_size() {
  ::setrlimit(RLIMIT_FSIZE, &g_saved_limit);
  std::signal(SIGXFSZ, SIG_DFL);
}

TEST_F(StorageTest, FullDiskDuringAFlushKeepsTheOldValues) {
  const auto free_limit = [](tarnix::Settings& s) { s.set_write_limit_for_testing(std::nullopt); };
  const DiskFull cases[] = {
      {"not a byte written",
       [](tarnix::Settings& s, std::size_t) { s.set_write_limit_for_testing(0); }, free_limit},
      {"one byte written",
       [](tarnix::Settings& s, std::size_t) { s.set_write_limit_for_testing(1); }, free_limit},
      {"half the file written",
       [](tarnix::Settings& s, std::size_t size) { s.set_write_limit_for_testing(size / 2); },
       free_limit},
      {"all but the last byte written",
       [](tarnix::Settings& s, std::size_t size) { s.set_write_limit_for_testing(size - 1); },
       free_limit},
      {"the kernel refuses the write", [](tarnix::Settings&, std::size_t) { limit_file_size(8); },
       [](tarnix::Settings&) { unlimit_file_size(); }},
  };
  for (const DiskFull& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    const std::string before = read_file(settings_file());
    ASSERT_FALSE(before.empty());
    runner_->engine().log().clear();
    c.fill(settings(), before.size());
    runner_->host_scale_my_view("85");
    c.free(settings());
    EXPECT_FLOAT_EQ(settings().get_float("Scale_Ratio"), 0.86f);
    EXPECT_EQ(logged("files: cannot write"), 1u);
    EXPECT_EQ(read_file(settings_file()), before);
    EXPECT_FLOAT_EQ(stored().get_float("Scale_Ratio"), 1.0f);
    EXPECT_TRUE(stored().get_bool("Ad_Gravity_Bottom"));
    no_temporary_files();
    // With room again, the next flush stores what memory held all along.
    runner_->host_ad_available();
    EXPECT_FLOAT_EQ(stored().get_float("Scale_Ratio"), 0.86f);
    EXPECT_TRUE(stored().get_bool("isAdColonyAdAvailable"));
  }
  play_on();
}

}  // namespace
}  // namespace faults
