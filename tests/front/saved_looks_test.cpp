// SPDX-License-Identifier: MIT
// Saved looks: six per princess, the seventh asks which to replace; kept over a restart in the data
// directory and worn again as the same taps by hand would leave the room; a damaged file kept
// aside with a log line; a full disk keeps the old file whole. Driven through the script's
// `extra` commands as the headless driver and the page run them.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "dressup/dressup_room.h"
#include "front_fixture.h"
#include "host/driver/dump.h"
#include "host/driver/script.h"

namespace front_test {
namespace {

namespace fs = std::filesystem;
using driver::SaveOutcome;

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void write(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

class SavedLooksTest : public FrontTest {
 protected:
  // The game ends before its data directory goes.
  void TearDown() override { runner_.reset(); }
  driver::RunnerOptions in_data_dir() {
    driver::RunnerOptions o;
    o.data_dir = dir_.path();
    return o;
  }
  fs::path looks_file() const { return fs::path(dir_.path()) / "looks.json"; }

  // Runs script lines; fails the test on a parse error.
  void run(const std::string& text) {
    const driver::ParsedScript parsed = driver::parse_script(text);
    ASSERT_FALSE(parsed.error) << parsed.error->reason;
    std::ostringstream out, err;
    EXPECT_EQ(driver::run_script(*runner_, parsed.commands, out, err), 0) << err.str();
  }

  dressup::DressupRoom& room() { return *dynamic_cast<dressup::DressupRoom*>(runner_->screen()); }

  // Taps a thumbnail of an open-able category as a player would: button, thumbnail, close.
  void tap_thumbnail(dressup::Category c, int k) {
    dressup::RoomNodes& n = room().nodes();
    runner_->tap(centre(*n.category_buttons[dressup::index_of(c)]));
    runner_->tap(centre(*n.thumbnails[dressup::index_of(c)][static_cast<std::size_t>(k - 1)]));
    runner_->tap(centre(*n.close_button->children().front()));
  }

  nlohmann::ordered_json nodes() {
    runner_->frames(1);
    return driver::dump_state(*runner_)["nodes"];
  }

  TempDir dir_;
};

using enum dressup::Category;

TEST_F(SavedLooksTest, SixPerPrincessTheSeventhAsksWhichToReplace) {
  to_room(3, in_data_dir());
  for (int k = 1; k <= 6; ++k) {
    tap_thumbnail(Lipstick, k);
    EXPECT_EQ(runner_->extras().save_look(), SaveOutcome::Saved) << "look " << k;
  }
  tap_thumbnail(Eyelash, 2);
  const std::string six = read(looks_file());
  EXPECT_EQ(runner_->extras().save_look(), SaveOutcome::Full);
  EXPECT_TRUE(logged("extras: princess 3 has 6 saved looks; one must be replaced"));
  EXPECT_EQ(read(looks_file()), six) << "a seventh look changed the file";
  EXPECT_EQ(runner_->extras().look_count(), 6u);
  EXPECT_EQ(runner_->extras().replace_look(2), SaveOutcome::Saved);
  const std::vector<extras::Look>& looks = runner_->extras().store().looks(3);
  ASSERT_EQ(looks.size(), 6u);
  EXPECT_EQ(looks[2], *extras::current_look(runner_->screen()));
  EXPECT_NE(looks[1], looks[2]);
  // Other princesses' looks are their own.
  EXPECT_TRUE(runner_->extras().store().looks(2).empty());
}

// A look saved, the game ended and started again: the look worn is the room the taps left.
TEST_F(SavedLooksTest, ARestartKeepsTheLooksAndWearingOneIsTheSameTapsByHand) {
  to_room(2, in_data_dir());
  tap_thumbnail(Lipstick, 3);
  tap_thumbnail(Earring, 2);
  run("tap 430 980\nwait 0.2\n");  // the full view
  tap_thumbnail(Top, 2);
  tap_thumbnail(Skirt, 1);
  const nlohmann::ordered_json by_hand = nodes();
  run("extra save-look\n");
  EXPECT_TRUE(logged("extras: saved look 1 of princess 2"));
  runner_.reset();

  to_room(2, in_data_dir());
  EXPECT_EQ(runner_->extras().look_count(), 1u);
  tap_thumbnail(Lipstick, 5);
  run("extra open-look 1\n");
  EXPECT_TRUE(logged("extras: wearing look 1 of princess 2"));
  EXPECT_EQ(nodes(), by_hand);
  // Wearing it is one step: undo brings back the lipstick tapped before.
  run("extra undo\n");
  EXPECT_EQ(room().selected(Lipstick), room().wardrobe().find(Lipstick)->item_for_thumbnail(5));
  run("extra delete-look 1\n");
  EXPECT_EQ(runner_->extras().look_count(), 0u);
  EXPECT_EQ(read(looks_file()), "{\"looks\":{},\"version\":1}\n");
}

struct DamagedCase {
  const char* name;
  const char* text;
  const char* reason;
};

TEST_F(SavedLooksTest, ADamagedFileIsKeptAsideAndTheGameStartsWithNone) {
  const std::vector<DamagedCase> cases = {
      {"NotJson", "{\"version\": 1, \"looks\": {\"1\": [", "not JSON"},
      {"NewerVersion", "{\"version\": 2, \"looks\": {}}", "not version 1"},
      {"BadStep", "{\"version\": 1, \"looks\": {\"4\": [[[\"lipstick\", \"x\"]]]}}",
       "a bad look of princess 4"},
      {"SevenLooks", "{\"version\": 1, \"looks\": {\"4\": [[],[],[],[],[],[],[]]}}",
       "bad looks of \"4\""},
      {"NoSuchPrincess", "{\"version\": 1, \"looks\": {\"7\": [[]]}}", "bad looks of \"7\""},
      {"LeadingZero", "{\"version\": 1, \"looks\": {\"04\": [[]]}}", "bad looks of \"04\""},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& entry : fs::directory_iterator(dir_.path())) fs::remove(entry.path());
    write(looks_file(), c.text);
    write(fs::path(dir_.path()) / "looks.json.damaged", "an older damaged file");
    to_room(4, in_data_dir());
    EXPECT_EQ(runner_->extras().look_count(), 0u);
    const std::string aside = (fs::path(dir_.path()) / "looks.json.damaged-2").string();
    EXPECT_TRUE(logged("looks: \"" + looks_file().string() + "\" is damaged (" + c.reason +
                       "); kept as \"" + aside + "\", starting with no saved looks"));
    EXPECT_EQ(read(aside), c.text);
    EXPECT_EQ(read(fs::path(dir_.path()) / "looks.json.damaged"), "an older damaged file");
    EXPECT_FALSE(fs::exists(looks_file()));
    // The game goes on: a new look makes a new file.
    EXPECT_EQ(runner_->extras().save_look(), SaveOutcome::Saved);
    EXPECT_TRUE(fs::exists(looks_file()));
  }
}

TEST_F(SavedLooksTest, AFullDiskKeepsTheOldFileWhole) {
  to_room(5, in_data_dir());
  tap_thumbnail(Lipstick, 2);
  ASSERT_EQ(runner_->extras().save_look(), SaveOutcome::Saved);
  const std::string one = read(looks_file());
  runner_->extras().store().set_write_limit(16);
  tap_thumbnail(Lipstick, 4);
  EXPECT_EQ(runner_->extras().save_look(), SaveOutcome::NotSaved);
  EXPECT_TRUE(logged("extras: the look could not be saved on this device"));
  EXPECT_EQ(read(looks_file()), one);
  runner_.reset();
  to_room(5, in_data_dir());
  EXPECT_EQ(runner_->extras().look_count(), 1u);
}

// A look naming what the room lacks (a file from elsewhere) leaves the room as it is.
TEST_F(SavedLooksTest, ALookThatDoesNotFitTheRoomIsRefused) {
  write(looks_file(),
        "{\"version\": 1, \"looks\": {\"1\": [[[\"top\", 1]], [[\"lipstick\", 99]], "
        "[[\"view\", 3]], [[\"cape\", 1]]]}}");
  to_room(1, in_data_dir());
  const nlohmann::ordered_json before = nodes();
  for (int k = 1; k <= 4; ++k) {
    run("extra open-look " + std::to_string(k) + "\n");
    EXPECT_TRUE(logged("extras: look " + std::to_string(k) +
                       " of princess 1 does not fit the room; left as it is"));
  }
  EXPECT_EQ(nodes(), before);
  EXPECT_FALSE(runner_->extras().can_undo());
}

TEST(ExtraCommand, BadArgumentsAreReportedWithTheLine) {
  const std::vector<std::pair<const char*, const char*>> cases = {
      {"extra",
       "extra: expected undo, start-over, surprise SEED, save-look, replace-look N, "
       "open-look N or delete-look N"},
      {"extra fly",
       "extra: expected undo, start-over, surprise SEED, save-look, replace-look N, "
       "open-look N or delete-look N"},
      {"extra surprise", "extra: surprise: wrong number of arguments"},
      {"extra surprise -1", "extra: surprise: the seed must be from 0 to 4294967295"},
      {"extra open-look 7", "extra: open-look: the look must be from 1 to 6"},
      {"extra undo 2", "extra: undo: wrong number of arguments"},
  };
  for (const auto& [text, reason] : cases) {
    const driver::ParsedScript parsed = driver::parse_script(std::string("wait 1\n") + text);
    ASSERT_TRUE(parsed.error) << text;
    EXPECT_EQ(parsed.error->line, 2) << text;
    EXPECT_EQ(parsed.error->reason, reason) << text;
  }
  EXPECT_FALSE(driver::parse_script("extra surprise 4294967295\nextra open-look 6\n").error);
}

}  // namespace
}  // namespace front_test
