// SPDX-License-Identifier: MIT
// A host that waits while the game rests (driver::FramePacer) plays the game exactly as one that
// runs every display frame: the same taps at the same moments reach the same state, and a still
// screen runs no frames at all.
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "front_fixture.h"
#include "host/driver/dump.h"
#include "host/driver/frame_pacer.h"
#include "tarnix/director.h"

namespace front_test {
namespace {

struct Tap {
  double at;  // seconds since launch
  tarnix::Vec2 design;
};

// Splash, main menu's start, the carousel's card, a thumbnail panel and one of its items, then a
// long still look at the room.
constexpr Tap kTaps[] = {{1.0, {398, 236}}, {2.5, {110, 195}}, {4.0, {384, 512}},
                         {7.0, {60, 900}},  {8.0, {200, 700}}, {8.5, {300, 600}}};
constexpr double kEnd = 20.0;

void deliver(driver::GameRunner& runner, tarnix::Vec2 design) {
  tarnix::Director& director = runner.engine().director();
  for (const auto phase : {tarnix::TouchPhase::Began, tarnix::TouchPhase::Ended})
    director.handle_touches(phase, {tarnix::Touch{0, runner.design_to_view(design)}});
}

// What must agree: the whole dump but the clocks, which add up the same steps in another order.
nlohmann::ordered_json comparable(driver::GameRunner& runner) {
  nlohmann::ordered_json dump = driver::dump_state(runner);
  dump.erase("time");
  dump["audio"].erase("position");
  return dump;
}

using PacedPlayTest = FrontTest;

TEST_F(PacedPlayTest, RestingBetweenInputPlaysAsEveryFrameDoesAndAStillRoomRunsNoFrames) {
  // Every display frame: the reference.
  driver::GameRunner& every = launch();
  double t = 0.0;
  for (const Tap& tap : kTaps) {
    for (; t + 1e-9 < tap.at; t += driver::GameRunner::kFrameSeconds) every.step();
    deliver(every, tap.design);
  }
  for (; t + 1e-9 < kEnd; t += driver::GameRunner::kFrameSeconds) every.step();
  const nlohmann::ordered_json reference = comparable(every);
  ASSERT_EQ(reference["screen"], "level1");

  // The same taps given to a host that sleeps until the next frame the game wants, or the tap.
  driver::GameRunner& paced = launch();
  tarnix::Director& director = paced.engine().director();
  driver::FramePacer pacer;
  pacer.restart(0.0);
  unsigned long long frames_after_last_tap = 0;
  for (std::size_t next_tap = 0;;) {
    const double tap_at = next_tap < std::size(kTaps) ? kTaps[next_tap].at : kEnd;
    const double frame_at = pacer.next_frame_at(paced);
    if (frame_at < tap_at) {
      pacer.frame(paced, frame_at);
      if (next_tap == std::size(kTaps)) ++frames_after_last_tap;
      continue;
    }
    if (next_tap == std::size(kTaps)) break;
    pacer.before_input(paced, tap_at);
    deliver(paced, kTaps[next_tap++].design);
  }
  pacer.before_input(paced, kEnd);  // the clocks up to the same moment
  EXPECT_EQ(comparable(paced), reference);
  EXPECT_LT(pacer.frames(), 600u);  // against 1200 display frames
  EXPECT_NEAR(director.time(), kEnd, 0.05);
  // The room settles within a second of the last tap, then waits for nothing.
  EXPECT_LT(frames_after_last_tap, 90u);
  EXPECT_EQ(pacer.next_frame_at(paced), std::numeric_limits<double>::infinity());
}

// The page's scripts step the game themselves: a game that rested before a script started a fade
// is moving now, and the next paced frame is capped as any moving frame is.
TEST_F(PacedPlayTest, AGameSteppedByAScriptMeanwhileIsNotTakenToHaveRested) {
  driver::GameRunner& runner = launch();
  tarnix::Director& director = runner.engine().director();
  driver::FramePacer pacer;
  pacer.restart(0.0);
  pacer.frame(runner, 0.1, true);
  ASSERT_GT(director.next_tick_in(), 0.0) << "the splash waits for a tap";
  runner.tap({398, 236});
  runner.wait(1.5);
  runner.tap({110, 195});
  runner.wait(0.2);
  ASSERT_TRUE(director.in_transition());
  pacer.frame(runner, 30.0);
  EXPECT_TRUE(director.in_transition()) << "the fade went on by one capped step, not 30 s";
}

}  // namespace
}  // namespace front_test
