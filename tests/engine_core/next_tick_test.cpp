// SPDX-License-Identifier: MIT
// When the frame loop next has work: at once while anything moves or input waits, at the nearest
// timer of a running node while only timers wait, never while nothing is pending.
#include <cmath>
#include <limits>

#include "engine_fixture.h"

namespace engine_test {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

// The cases below reach the director through the fixture.
class NextTickTest : public EngineTest {
 public:
  using EngineTest::director;
  using EngineTest::touch_at;
};

// A running scene with one layer, drawn and settled: nothing is pending.
TEST_F(NextTickTest, ASettledSceneWaitsForNothingAndEachKindOfWorkWantsAFrameAtOnce) {
  const struct Case {
    const char* what;
    std::function<void(NextTickTest&, RecordingLayer&)> cause;
    double wanted;
  } kCases[] = {
      {"nothing", [](NextTickTest&, RecordingLayer&) {}, kNever},
      {"a touch",
       [](NextTickTest& t, RecordingLayer&) {
         t.director().handle_touches(tarnix::TouchPhase::Began, t.touch_at({10, 10}));
       },
       0.0},
      {"the back key", [](NextTickTest& t, RecordingLayer&) { t.director().handle_back_key(); },
       0.0},
      {"an action",
       [](NextTickTest&, RecordingLayer& l) {
         l.run_action(tarnix::MoveTo::create(0.5f, {100, 100}));
       },
       0.0},
      {"a scene change",
       [](NextTickTest& t, RecordingLayer&) {
         t.director().replace_scene(tarnix::Scene::create());
       },
       0.0},
      {"a transition",
       [](NextTickTest& t, RecordingLayer&) {
         t.director().replace_scene(tarnix::TransitionFade::create(0.5f, tarnix::Scene::create()));
       },
       0.0},
      {"a new frame size",
       [](NextTickTest& t, RecordingLayer&) {
         t.director().set_frame_size({96, 128});
       },
       0.0},
      {"something drawn changed", [](NextTickTest&, RecordingLayer& l) { l.set_visible(false); },
       0.0},
      {"a timer", [](NextTickTest&, RecordingLayer& l) { l.schedule_once("t", 2.0f, [] {}); }, 2.0},
  };
  RecordingLayer* layer = run_scene_with_layer();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a new settled scene with one layer (the one before may have changed).
    if (&c != kCases) {
      tarnix::Scene* scene = tarnix::Scene::create();
      layer = RecordingLayer::create();
      scene->add_child(layer);
      director().replace_scene(scene);
    }
    frames(60);  // the last case's transition is over
    ASSERT_EQ(director().next_tick_in(), kNever);
    c.cause(*this, *layer);
    if (std::isinf(c.wanted)) {
      EXPECT_EQ(director().next_tick_in(), kNever);
    } else {
      EXPECT_NEAR(director().next_tick_in(), c.wanted, 1e-4);
    }
  }
}

TEST_F(NextTickTest, ATimerCountsDownAndAnActionWantsFramesUntilItIsDone) {
  RecordingLayer* layer = run_scene_with_layer();
  frames(2);
  layer->schedule_once("later", 1.0f, [] {});
  layer->schedule_once("sooner", 0.5f, [] {});
  frames(15);
  EXPECT_NEAR(director().next_tick_in(), 0.25, 1e-4);
  // One long step (a resting host's catch-up) brings the sooner timer due and leaves the other.
  director().main_loop(0.25f);
  EXPECT_NEAR(director().next_tick_in(), 0.5, 1e-4);
  director().main_loop(0.5f);
  EXPECT_EQ(director().next_tick_in(), kNever);

  layer->run_action(tarnix::MoveTo::create(0.25f, {100, 100}));
  for (int i = 0; i < 15; ++i) {
    EXPECT_EQ(director().next_tick_in(), 0.0) << "frame " << i;
    frames(1);
  }
  frames(1);  // the last position drawn
  EXPECT_EQ(director().next_tick_in(), kNever);
}

TEST_F(NextTickTest, TimersAndActionsOfNodesOutsideTheSceneAndAStoppedLoopWantNothing) {
  run_scene_with_layer();
  frames(2);
  tarnix::Node* outside = tarnix::Node::create();
  outside->retain();
  outside->schedule_once("t", 0.1f, [] {});
  outside->run_action(tarnix::MoveTo::create(1.0f, {5, 5}));
  EXPECT_EQ(director().next_tick_in(), kNever);
  outside->release();

  director().handle_back_key();
  director().stop_animation();
  EXPECT_EQ(director().next_tick_in(), kNever);
  director().start_animation();
  EXPECT_EQ(director().next_tick_in(), 0.0);
}

}  // namespace
}  // namespace engine_test
