// SPDX-License-Identifier: MIT
// The grown-ups' gate: the number in words, the keypad's answer, a monkey that never passes, and a
// share that leaves (once) only after the right answer, the game told nothing otherwise.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <random>
#include <set>

#include "app/host_classes.h"
#include "desktop_test_support.h"
#include "grownup_gate.h"
#include "host/driver/game_runner.h"
#include "host_services.h"
#include "host_ui.h"

namespace wardrova::desktop {
namespace {

namespace hc = host_classes;

// The table pins the joining rules. "and" comes in only when something follows the hundreds, so
// 100 is "one hundred" but 105 is "one hundred and five". Tens and units take a hyphen, as in
// "fifty-eight", while a bare 40 has none.
TEST(NumberInWords, SpellsEveryKindOfNumber) {
  const struct {
    int number;
    const char* words;
  } kCases[] = {{0, "zero"},
                {7, "seven"},
                {13, "thirteen"},
                {40, "forty"},
                {58, "fifty-eight"},
                {100, "one hundred"},
                {105, "one hundred and five"},
                {219, "two hundred and nineteen"},
                {724, "seven hundred and twenty-four"},
                {990, "nine hundred and ninety"},
                {999, "nine hundred and ninety-nine"}};
  for (const auto& c : kCases) EXPECT_EQ(number_in_words(c.number), c.words) << c.number;
}

// Subtracting '0' turns '7' into 7, so the digit keys must be the GateKey values 0 to 9 in order.
// Pass digits only: another character would give a value that is no digit key.
GateKey digit(char c) {
  return static_cast<GateKey>(c - '0');
}

// Only the outcome of the last key comes back. An empty string presses nothing and gives Asking,
// which lets the "nothing typed" cases share this path.
GateOutcome type(GrownUpGate& gate, const std::string& keys) {
  GateOutcome outcome = GateOutcome::Asking;
  for (char c : keys) outcome = gate.press(digit(c));
  return outcome;
}

TEST(GrownUpGate, OnlyTheExactNumberThenOkPasses) {
  GrownUpGate gate(7);
  gate.ask();
  // Taken from the first question only. The loop asks again for each row, so this text serves
  // there as a marker and as raw material for the wrong entries.
  const std::string right = std::to_string(gate.number());
  EXPECT_EQ(gate.question(), number_in_words(gate.number()));
  const struct {
    std::string keys;
    bool ok;  // OK pressed after the keys
    GateOutcome expected;
  } kCases[] = {
      {right, true, GateOutcome::Passed},
      {right, false, GateOutcome::Asking},
      {right.substr(0, 2), true, GateOutcome::Refused},
      {right + "0", true, GateOutcome::Refused},
      {"0" + right, true, GateOutcome::Refused},
      {"", true, GateOutcome::Refused},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.keys);
    gate.ask();
    // A row holding the first question's number means "the right answer" and is swapped for the
    // current number, because ask() has just changed it. The other rows keep their text: with
    // zero, two or four digits they cannot match a number from 100 to 999.
    const std::string keys = c.keys == right ? std::to_string(gate.number()) : c.keys;
    GateOutcome outcome = type(gate, keys);
    if (c.ok) outcome = gate.press(GateKey::Ok);
    EXPECT_EQ(outcome, c.expected);
  }
  // Delete takes the last digit back; Cancel always refuses.
  gate.ask();
  const std::string number = std::to_string(gate.number());
  // Four digits fit in the entry, so the 5 really goes in before Delete takes it out. For 483 the
  // entry goes 483, 4835, 483, and OK then passes.
  type(gate, number + "5");
  gate.press(GateKey::Delete);
  EXPECT_EQ(gate.entry(), number);
  EXPECT_EQ(gate.press(GateKey::Ok), GateOutcome::Passed);
  gate.ask();
  type(gate, std::to_string(gate.number()));
  EXPECT_EQ(gate.press(GateKey::Cancel), GateOutcome::Refused);
  // Digits past the longest entry are not taken.
  gate.ask();
  type(gate, "1234567");
  // The entry holds one digit more than an answer has. With room for three only, 4830 would be cut
  // to 483 and pass as the right answer.
  EXPECT_EQ(gate.entry(), "1234");
}

TEST(GrownUpGate, EveryQuestionAsksADifferentNumber) {
  GrownUpGate gate(11);
  std::set<int> seen;
  // Zero lies outside the range of questions, so the first comparison cannot fail by chance.
  int last = 0;
  for (int i = 0; i < 200; ++i) {
    gate.ask();
    EXPECT_NE(gate.number(), last);
    EXPECT_GE(gate.number(), 100);
    EXPECT_LE(gate.number(), 999);
    last = gate.number();
    seen.insert(last);
  }
  // Repeats are allowed as long as they are not next to each other. Spread evenly over the 900
  // numbers from 100 to 999, 200 questions give about 179 different ones, so 150 leaves room for
  // chance but catches a gate that cycles through a few.
  EXPECT_GT(seen.size(), 150u);
}

// A window size for the tests that run over several shapes.
struct Shape {
  int width, height;
};
// Upright shapes of several sizes, and the first one again on its side, where the keypad has the
// least height.
constexpr Shape kShapes[] = {{390, 844}, {360, 640}, {820, 1180}, {844, 390}};

// 10,000 random taps anywhere on the window while the gate asks: it never opens. A question the
// monkey ended is asked again at once, so every tap lands on a gate.
TEST(GrownUpGateMonkey, TenThousandRandomTapsNeverPass) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
    HostUi ui;
    ui.set_view_size(shape.width, shape.height);
    // Fixed seeds make a failing run repeatable. The factor keeps a shape and its turned twin
    // apart: 390 x 844 gives 12934 and 844 x 390 gives 26554, while the tap generator below gets
    // 1234 for both.
    ui.seed_gate(shape.width * 31 + shape.height);
    std::mt19937 random(shape.width + shape.height);
    std::uniform_real_distribution<float> x(0, static_cast<float>(shape.width));
    std::uniform_real_distribution<float> y(0, static_cast<float>(shape.height));
    int passes = 0, questions = 0;
    for (int tap = 0; tap < 10000; ++tap) {
      // No gate here means that the last tap ended the question, through Cancel or a wrong OK. The
      // tap's index doubles as the clock, so time moves forward with every tap.
      if (ui.gate() == nullptr) {
        ui.ask_gate(GateFor::Photo, tap);
        ++questions;
      }
      const float px = x(random), py = y(random);
      EXPECT_TRUE(ui.press(px, py)) << "the gate takes every press";
      // TakePhoto is what a gate asked for a photo gives once it is passed, so each one counted
      // here is a gate the monkey opened.
      if (ui.release(px, py, tap) == UiCommand::TakePhoto) ++passes;
    }
    EXPECT_EQ(passes, 0);
    // Without this check the test would also pass if the taps hit no key at all. Over 100
    // questions in 10,000 taps shows that OK or Cancel was reached again and again.
    EXPECT_GT(questions, 100) << "the monkey ended many questions";
  }
}

// Each key of the gate is a target a finger hits at every window shape, none over another.
TEST(GrownUpGateLayout, KeysAreLargeEnoughAndApartAtEveryShape) {
  for (const Shape& shape : kShapes) {
    SCOPED_TRACE(testing::Message() << shape.width << " x " << shape.height);
    HostUi ui;
    ui.set_view_size(shape.width, shape.height);
    ui.ask_gate(GateFor::Share, 0);
    const UiRect box = ui.gate_rect();
    // The cast walks the keys by number, so the GateKey values must run from 0 to kGateKeyCount -
    // 1 without gaps.
    for (int a = 0; a < kGateKeyCount; ++a) {
      const UiRect r = ui.gate_key_rect(static_cast<GateKey>(a));
      EXPECT_GE(r.w, HostUi::kMinTargetPoints);
      EXPECT_GE(r.h, HostUi::kMinTargetPoints);
      EXPECT_TRUE(r.x >= box.x && r.y >= box.y && r.x + r.w <= box.x + box.w &&
                  r.y + r.h <= box.y + box.h)
          << "key " << a << " inside the box";
      // Starting at a + 1 compares each pair once and never a key with itself.
      for (int b = a + 1; b < kGateKeyCount; ++b) {
        const UiRect o = ui.gate_key_rect(static_cast<GateKey>(b));
        // Two keys overlap only when both their x ranges and their y ranges cross. The comparisons
        // are strict, so a key ending at x = 100 and one starting at 100 count as apart.
        EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h)
            << "keys " << a << " and " << b;
      }
    }
  }
}

// Joins a real engine, the host services and the overlay. share() makes the game's host call,
// which opens the gate in ui_; the taps answer it; and the fixture then plays the host loop by
// passing on the approval and running the pending callbacks. What left is judged from outside, by
// the files in the pictures folder and the "Sharing Done" lines in the log.
class GateShareTest : public testing::Test {
 protected:
  GateShareTest() {
    ui_.set_view_size(768, 1024);
    services_.install(runner_.engine().host_calls());
    // The picture must exist before share(), or a missing file could be the reason that nothing
    // leaves.
    test::write_file(runner_.engine().files().writable_path() + "Image_Save.png", "picture");
  }
  void share() {
    runner_.engine().host_calls().call_static(hc::kBridge, "SaveImageAndroidJNI",
                                              hc::kStringSignature, {"Image_Save.png"});
  }
  // The key's place is read from the gate as it stands, so the gate must be up. Press and release
  // fall on the same point, since a button acts only when both land on it.
  UiCommand tap(GateKey key) {
    const UiRect r = ui_.gate_key_rect(key);
    EXPECT_TRUE(ui_.press(r.x + r.w / 2, r.y + r.h / 2));
    return ui_.release(r.x + r.w / 2, r.y + r.h / 2, clock_);
  }
  // Types `keys` and presses OK; runs what the host would after the release.
  void answer(const std::string& keys) {
    for (char c : keys) EXPECT_EQ(tap(digit(c)), UiCommand::None);
    // Only the Share command leads to the approval. After a wrong answer share_approved() is not
    // called, just as in a host that acts on commands.
    if (tap(GateKey::Ok) == UiCommand::Share) services_.share_approved();
    services_.run_pending();
  }
  int callbacks() {
    const auto lines = runner_.engine().log().lines();
    // Whole lines are compared, so a longer line that merely contains the words is not counted.
    return static_cast<int>(std::count(lines.begin(), lines.end(), "Sharing Done"));
  }
  std::size_t pictures() const {
    // The error code form does not throw when the folder is not there yet; that case counts as no
    // pictures.
    std::error_code ec;
    auto it = std::filesystem::directory_iterator(pictures_.path() + "/Pictures", ec);
    return ec ? 0 : static_cast<std::size_t>(std::distance(it, {}));
  }

  driver::GameRunner runner_;
  test::TempDir pictures_;
  HostUi ui_;
  AnalyticsLog analytics_;
  double clock_ = 50.0;
  // Declared last because its initialiser uses the overlay, the log and the folder above. Members
  // are built in this order and destroyed in reverse, so the services go before the things they
  // were given.
  HostServices services_{ui_, analytics_, ServiceConfig{true, pictures_.path() + "/Pictures"},
                         [this] { return clock_; }};
};

TEST_F(GateShareTest, CancelAndWrongAnswersLeaveNoCallbackAndNoPicture) {
  const struct {
    const char* how;
  } kCases[] = {{"cancel"}, {"back key"}, {"wrong"}, {"nothing typed"}, {"a digit short"}};
  // All cases run on one fixture, so the zero counts below cover every refusal so far, not just
  // the latest.
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.how);
    share();
    ASSERT_NE(ui_.gate(), nullptr) << "the gate asks before the picture leaves";
    const std::string right = std::to_string(ui_.gate()->number());
    const std::string how = c.how;
    if (how == "cancel") {
      EXPECT_EQ(tap(GateKey::Cancel), UiCommand::None);
    }
    if (how == "back key") {
      EXPECT_TRUE(ui_.back_key(clock_));
    }
    // 500 is itself a possible question, so when it happens to be the right answer 501 is typed
    // instead.
    if (how == "wrong") answer(right == "500" ? "501" : "500");
    if (how == "nothing typed") answer("");
    if (how == "a digit short") answer(right.substr(0, 2));
    // The cancel and back key cases did not go through answer(). Running the queue here brings out
    // a callback that was queued by mistake.
    services_.run_pending();
    EXPECT_EQ(ui_.gate(), nullptr) << "back to the game";
    EXPECT_EQ(callbacks(), 0);
    EXPECT_EQ(pictures(), 0u);
  }
}

TEST_F(GateShareTest, TheRightAnswerSharesOnce) {
  share();
  ASSERT_NE(ui_.gate(), nullptr);
  EXPECT_EQ(pictures(), 0u) << "nothing leaves before the answer";
  // The number is read before the first tap, because passing closes the gate and gate() is then
  // null.
  answer(std::to_string(ui_.gate()->number()));
  EXPECT_EQ(ui_.gate(), nullptr);
  EXPECT_EQ(pictures(), 1u);
  EXPECT_EQ(callbacks(), 1);
  services_.share_approved();  // a stray second approval has no share to send
  services_.run_pending();
  EXPECT_EQ(callbacks(), 1);
  EXPECT_EQ(pictures(), 1u);
}

TEST_F(GateShareTest, WithTheGateOffTheShareLeavesAtOnce) {
  ui_.set_gate(false);
  share();
  EXPECT_EQ(ui_.gate(), nullptr);
  // Nobody calls share_approved() here. The callback still waits in the queue, so it needs this
  // call even with the gate off.
  services_.run_pending();
  EXPECT_EQ(pictures(), 1u);
  EXPECT_EQ(callbacks(), 1);
}

// The camera badge and "More games" ask first too.
TEST(GateInFront, PhotoAndMoreGamesWaitForTheAnswer) {
  HostUi ui;
  ui.set_view_size(768, 1024);
  ui.set_photo_badge(UiRect{16, 928, 80, 80});
  // The badge covers x 16 to 96 and y 928 to 1008, so this point is well inside it.
  ui.press(50, 960);
  EXPECT_EQ(ui.release(50, 960, 0), UiCommand::None);
  ASSERT_NE(ui.gate(), nullptr);
  // The gate opened by the badge has to go first, so that the one found after the photo key is a
  // new one.
  ui.back_key(0);
  EXPECT_EQ(ui.photo_key(0), UiCommand::None);
  ASSERT_NE(ui.gate(), nullptr);
  // Read after the second question opened, since every question has a new number.
  const std::string right = std::to_string(ui.gate()->number());
  for (char c : right) {
    const UiRect r = ui.gate_key_rect(digit(c));
    ui.press(r.x + 1, r.y + 1);
    ui.release(r.x + 1, r.y + 1, 0);
  }
  EXPECT_EQ(ui.confirm_key(0), UiCommand::TakePhoto) << "Enter is OK";

  ui.set_more_button(true);
  const UiRect more = ui.more_button_rect();
  ui.press(more.x + 1, more.y + 1);
  ui.release(more.x + 1, more.y + 1, 0);
  ASSERT_NE(ui.gate(), nullptr);
  EXPECT_EQ(ui.toast(), nullptr) << "no note before the answer";
  ui.back_key(0);
  EXPECT_EQ(ui.toast(), nullptr);
}

}  // namespace
}  // namespace wardrova::desktop
