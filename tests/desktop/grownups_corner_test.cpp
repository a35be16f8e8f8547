// SPDX-License-Identifier: MIT
// The grown-ups' corner: what it lists with sizes, what "delete everything" removes (and what it
// never touches), the gate's stored choice, and the badge held for a second behind the gate.
#include <gtest/gtest.h>

#include <filesystem>

#include "desktop_test_support.h"
#include "device_data.h"
#include "host_ui.h"

namespace wardrova::desktop {
namespace {

namespace fs = std::filesystem;

// Lays out the places the corner looks at: a data folder, a pictures folder and an analytics log
// beside them. Game files are mixed with one foreign file in each folder, and the sizes all
// differ, so a file counted under the wrong heading shows up in the totals.
class DeviceDataTest : public testing::Test {
 protected:
  DeviceDataTest() {
    fs::create_directories(data());
    fs::create_directories(pictures());
    test::write_file(data() + "settings.json", std::string(120, 's'));
    test::write_file(data() + "looks.json", std::string(3000, 'l'));
    test::write_file(data() + "Image_Save.png", std::string(2048, 'p'));
    test::write_file(data() + "notes.txt", "a user's own file in the folder they named");
    test::write_file(pictures() + "/Wardrova-Princess1-20270102-080000.png", std::string(500, 'f'));
    test::write_file(pictures() + "/Holiday.png", "not ours");
    test::write_file(dir_.file("events.jsonl"), "{}\n");
  }
  // This path ends in a slash and pictures() does not: file names are appended straight to the
  // first, while the second needs "/" in between.
  std::string data() const { return dir_.path() + "/data/"; }
  std::string pictures() const { return dir_.path() + "/Pictures"; }
  DataPlaces places() const { return {data(), pictures(), dir_.file("events.jsonl")}; }
  test::TempDir dir_;
};

TEST_F(DeviceDataTest, ListsWhatTheGameKeepsWithSizes) {
  const auto things = stored_things(places());
  // Labels are matched by how they start, so a label may go on after the words looked for. The
  // pointer leads into `things` and is good only as long as that list is.
  auto find = [&](std::string_view start) -> const StoredThing* {
    for (const StoredThing& t : things)
      if (t.label.rfind(start, 0) == 0) return &t;
    return nullptr;
  };
  // Every heading is listed, even one with no file: the grown-ups' choices show 0 bytes in 0
  // files. The 42 bytes are notes.txt and the 3 are the log's one line. Photos come to 500 bytes
  // in 1 file, so Holiday.png is not counted.
  const struct {
    const char* label;
    std::uintmax_t bytes;
    int files;
    bool deleted;
  } kExpected[] = {
      {"Settings", 120, 1, true},
      {"Saved looks", 3000, 1, true},
      {"The last shared picture", 2048, 1, true},
      {"The grown-ups' choices", 0, 0, true},
      {"Other files in the data folder", 42, 1, false},
      {"Analytics log", 3, 1, true},
      {"Photos and pictures", 500, 1, false},
  };
  for (const auto& e : kExpected) {
    SCOPED_TRACE(e.label);
    const StoredThing* t = find(e.label);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->bytes, e.bytes);
    EXPECT_EQ(t->files, e.files);
    EXPECT_EQ(t->deleted_with_everything, e.deleted);
  }
}

TEST_F(DeviceDataTest, DeleteEverythingRemovesOnlyWhatTheGameWrote) {
  // The fixture writes no grown-ups.json. It is made here, or finding it gone afterwards would
  // prove nothing.
  ASSERT_TRUE(write_gate_choice(data(), false));
  EXPECT_TRUE(delete_everything(places()));
  for (const char* gone : {"settings.json", "looks.json", "Image_Save.png", "grown-ups.json"})
    EXPECT_FALSE(fs::exists(data() + gone)) << gone;
  EXPECT_FALSE(fs::exists(dir_.file("events.jsonl")));
  EXPECT_TRUE(fs::exists(data() + "notes.txt")) << "never a file the game did not write";
  EXPECT_TRUE(fs::exists(pictures() + "/Wardrova-Princess1-20270102-080000.png"))
      << "photos are the family's";
  EXPECT_EQ(read_gate_choice(data()), std::nullopt) << "a new device asks again";
  EXPECT_TRUE(delete_everything(places())) << "nothing left to delete is not a failure";
}

TEST_F(DeviceDataTest, TheGateChoiceIsStoredWholeAndADamagedFileMeansOn) {
  EXPECT_EQ(read_gate_choice(data()), std::nullopt);
  ASSERT_TRUE(write_gate_choice(data(), false));
  // An empty optional is not equal to false, so this tells a stored "off" from no stored choice.
  EXPECT_EQ(read_gate_choice(data()), false);
  ASSERT_TRUE(write_gate_choice(data(), true));
  EXPECT_EQ(read_gate_choice(data()), true);
  // A finished write leaves no half-made file next to the real one.
  EXPECT_FALSE(fs::exists(data() + "grown-ups.json.new"));
  // In turn: an empty file, one cut off in the middle of a word, JSON that is not an object, a
  // version other than 1, and a gate value that is text instead of true or false.
  for (const char* damaged :
       {"", "{\"version\":1,\"gate\":fal", "[]", "{\"version\":2,\"gate\":false}",
        "{\"version\":1,\"gate\":\"off\"}"}) {
    SCOPED_TRACE(damaged);
    test::write_file(data() + "grown-ups.json", damaged);
    // The reader gives the same answer as for no file at all. Two of these texts carry a readable
    // "false", and even that must not come back as the gate being off.
    EXPECT_EQ(read_gate_choice(data()), std::nullopt);
  }
  // The folder must exist already: the write reports failure and does not create it.
  EXPECT_FALSE(write_gate_choice(dir_.file("no/such/dir/"), true));
}

// Units step by 1024, so 1536 bytes are 1.5 KB. Plain bytes have no decimal and larger units have
// one. The 5 is unsigned long long because 5 << 30 is 5,368,709,120, more than a 32-bit int holds.
TEST(SizeText, ReadsAsAParentExpects) {
  const struct {
    std::uintmax_t bytes;
    const char* text;
  } kCases[] = {{0, "0 bytes"},
                {512, "512 bytes"},
                {1536, "1.5 KB"},
                {3 << 20, "3.0 MB"},
                {5ull << 30, "5.0 GB"}};
  for (const auto& c : kCases) EXPECT_EQ(size_text(c.bytes), c.text);
}

// Unlike the plain overlay tests, this fixture leaves the gate on. The path under test is hold the
// badge, answer the gate, see corner_requested(), and then call show_corner() in the host's place.
class CornerUiTest : public testing::Test {
 protected:
  CornerUiTest() {
    ui.set_view_size(768, 1024);
    ui.set_corner_badge(true);
  }
  void click(const UiRect& r, double now = 0) {
    // A failed ASSERT in a helper leaves only the helper. The test goes on, and `last` then still
    // holds the command of an earlier click.
    ASSERT_TRUE(ui.press(r.x + r.w / 2, r.y + r.h / 2, now));
    last = ui.release(r.x + r.w / 2, r.y + r.h / 2, now);
  }
  // Presses the badge at `from` and lets go `seconds` later, the loop's update running between.
  void hold(double from, double seconds) {
    const UiRect r = ui.corner_badge_rect();
    ASSERT_TRUE(ui.press(r.x + 2, r.y + 2, from));
    // Adding 0.05 over and over gathers rounding error. Stopping a hair early avoids an extra step
    // at the end, and the update below then lands on the exact final moment.
    for (double t = from; t < from + seconds - 1e-9; t += 0.05) ui.update(t);
    ui.update(from + seconds);
    // Once the gate is open the finger is no longer on the badge as far as the overlay goes, so
    // the release is sent only when the hold opened nothing.
    if (ui.gate() == nullptr) ui.release(r.x + 2, r.y + 2, from + seconds);
  }
  void answer_right() {
    // The loop keeps its own text of the number, so it does not depend on the gate while the keys
    // are clicked.
    for (char c : std::to_string(ui.gate()->number())) click(ui.gate_key_rect(GateKey(c - '0')));
    click(ui.gate_key_rect(GateKey::Ok));
  }
  HostUi ui;
  UiCommand last = UiCommand::None;
};

TEST_F(CornerUiTest, HeldForASecondItAsksTheGateFirst) {
  EXPECT_GE(ui.corner_badge_rect().w, HostUi::kMinTargetPoints);
  hold(0.0, 0.9);
  EXPECT_EQ(ui.gate(), nullptr) << "0.9 s is not enough";
  EXPECT_FALSE(ui.corner_requested());
  // A full second counts, with no need to go over it. Starting at 5.0 keeps this hold well apart
  // from the short one.
  hold(5.0, 1.0);
  ASSERT_NE(ui.gate(), nullptr);
  EXPECT_FALSE(ui.corner_requested()) << "nothing before the answer";
  answer_right();
  EXPECT_TRUE(ui.corner_requested());
  // Showing the corner is what answers the request, so the flag drops here and the host is not
  // told to open it twice.
  ui.show_corner({"Settings: 120 bytes"});
  EXPECT_FALSE(ui.corner_requested());
  EXPECT_TRUE(ui.corner_shown());
  EXPECT_TRUE(ui.press(5, 5)) << "while the corner is up, every press is the host's";
}

TEST_F(CornerUiTest, AWrongAnswerOpensNothing) {
  hold(0.0, 1.0);
  ASSERT_NE(ui.gate(), nullptr);
  // OK with nothing typed counts as a wrong answer: the gate closes and no request is left behind.
  click(ui.gate_key_rect(GateKey::Ok));
  EXPECT_EQ(ui.gate(), nullptr);
  EXPECT_FALSE(ui.corner_requested());
}

TEST_F(CornerUiTest, ItsButtonsSwitchTheGateAndDeleteAfterAQuestion) {
  ui.show_corner({"Settings: 120 bytes"});
  for (UiButton b : {UiButton::CornerGate, UiButton::CornerDelete, UiButton::CornerClose}) {
    const UiRect r = ui.corner_button_rect(b);
    EXPECT_GE(r.h, HostUi::kMinTargetPoints);
  }
  click(ui.corner_button_rect(UiButton::CornerGate));
  // The overlay only reports the wish as a command; acting on it is up to the host.
  EXPECT_EQ(last, UiCommand::ToggleGate);
  // Delete: a question first; No keeps everything, Yes asks the host to delete.
  click(ui.corner_button_rect(UiButton::CornerDelete));
  ASSERT_NE(ui.dialog(), nullptr);
  EXPECT_EQ(ui.dialog()->title, "Delete everything?");
  click(ui.dialog_button_rect(UiButton::DialogNo));
  EXPECT_EQ(last, UiCommand::None);
  EXPECT_TRUE(ui.corner_shown());
  // The question is opened afresh for each answer, because No, the back key and Yes each close it.
  click(ui.corner_button_rect(UiButton::CornerDelete));
  EXPECT_TRUE(ui.back_key(0)) << "the back key is No";
  EXPECT_EQ(ui.dialog(), nullptr);
  click(ui.corner_button_rect(UiButton::CornerDelete));
  click(ui.dialog_button_rect(UiButton::DialogYes));
  EXPECT_EQ(last, UiCommand::DeleteEverything);
  // Yes closed the question but not the corner under it, so one more back key is needed and is
  // still the host's.
  EXPECT_TRUE(ui.back_key(0));
  EXPECT_FALSE(ui.corner_shown()) << "the back key closes the corner";
}

}  // namespace
}  // namespace wardrova::desktop
