// SPDX-License-Identifier: MIT
// One-shot timers: the frame they fire on, replacement, cancelling, dying with their node, and
// counting only while the node runs and the frame loop goes.
#include "engine_fixture.h"

namespace engine_test {
namespace {

using SchedulerTest = EngineTest;

// Frames of 1/60 s until the first frame whose end reaches the delay.
TEST_F(SchedulerTest, ScheduleOnceFiresOnceOnTheFrameThatReachesItsDelay) {
  // A zero delay still waits for the next frame. 0.5 s is 30 frames and 1.0 s is 60, so those rows
  // end right on a frame boundary, where a rounding error in the summed time could shift the
  // firing by one frame; 1.01 s is 60.6 frames and rounds up to 61.
  const struct Case {
    float delay;
    int firing_frame;
  } kCases[] = {{0.0f, 1}, {kFrameDt, 1}, {0.5f, 30}, {1.0f, 60}, {1.01f, 61}};
  RecordingLayer* layer = run_scene_with_layer();
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.delay);
    int fired = 0;
    layer->schedule_once("timer", c.delay, [&] { ++fired; });
    EXPECT_TRUE(layer->is_scheduled("timer"));
    frames(c.firing_frame - 1);
    EXPECT_EQ(fired, 0);
    frames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_FALSE(layer->is_scheduled("timer"));
    // Two more seconds, longer than the longest delay, would reveal a timer that repeats.
    frames(120);
    EXPECT_EQ(fired, 1);
  }
}

TEST_F(SchedulerTest, SchedulingAPendingKeyAgainReplacesItAndUnscheduleCancels) {
  RecordingLayer* layer = run_scene_with_layer();
  std::vector<std::string> fired;
  layer->schedule_once("panel", 1.0f, [&] { fired.push_back("first"); });
  layer->schedule_once("other", 0.25f, [&] { fired.push_back("other"); });
  frames(10);
  // Ten frames have passed, so the replacement is due at frame 40, counted from this call. The 29
  // frames below stop at 39, by when "other" has fired at frame 15.
  layer->schedule_once("panel", 0.5f, [&] { fired.push_back("second"); });
  frames(29);
  EXPECT_EQ(fired, std::vector<std::string>{"other"});
  frames(1);
  EXPECT_EQ(fired, (std::vector<std::string>{"other", "second"}));
  // This runs to frame 100, past frame 60 where the replaced timer would have fired.
  frames(60);
  EXPECT_EQ(fired.size(), 2u);

  layer->schedule_once("panel", 0.1f, [&] { fired.push_back("cancelled"); });
  layer->unschedule("panel");
  EXPECT_FALSE(layer->is_scheduled("panel"));
  layer->schedule_once("a", 0.1f, [&] { fired.push_back("a"); });
  layer->schedule_once("b", 0.1f, [&] { fired.push_back("b"); });
  layer->unschedule_all();
  frames(30);
  EXPECT_EQ(fired.size(), 2u);
}

TEST_F(SchedulerTest, TimersDieWithTheirNode) {
  RecordingLayer* layer = run_scene_with_layer();
  int destroyed = 0, fired = 0;
  ProbeNode* node = ProbeNode::create(&destroyed);
  layer->add_child(node);
  node->schedule_once("later", 0.1f, [&] { ++fired; });
  // The frame drains the pool, leaving the layer with the last reference, so the removal below
  // destroys the node.
  frames(1);
  node->remove_from_parent();
  ASSERT_EQ(destroyed, 1);
  frames(30);
  EXPECT_EQ(fired, 0);
}

TEST_F(SchedulerTest, TimersCountOnlyWhileTheNodeRunsAndTheLoopGoes) {
  RecordingLayer* layer = run_scene_with_layer();
  int fired = 0;
  // Nothing else would hold this parentless node once the first frame drains the pool.
  tarnix::RefPtr<tarnix::Node> detached(tarnix::Node::create());
  detached->schedule_once("t", 0.5f, [&] { ++fired; });
  frames(60);
  EXPECT_EQ(fired, 0);
  layer->add_child(detached.get());
  // These are 20 of the 30 frames the delay needs. The 60 frames before joining the tree and the
  // 100 while stopped add nothing, so 9 more reach 29 and one more fires it.
  frames(20);
  director().stop_animation();
  frames(100);
  EXPECT_EQ(fired, 0);
  const auto stopped_frames = director().frame_count();
  director().start_animation();
  // Restarting does not run a frame by itself.
  EXPECT_EQ(stopped_frames, director().frame_count());
  frames(9);
  EXPECT_EQ(fired, 0);
  frames(1);
  EXPECT_EQ(fired, 1);
}

// A callback may schedule, cancel or destroy freely; a timer it schedules first counts next frame.
TEST_F(SchedulerTest, CallbacksMayChangeTimersAndTheTree) {
  RecordingLayer* layer = run_scene_with_layer();
  int destroyed = 0;
  std::vector<std::string> fired;
  ProbeNode* doomed = ProbeNode::create(&destroyed);
  layer->add_child(doomed);
  doomed->schedule_once("never", 0.05f, [&] { fired.push_back("never"); });
  layer->schedule_once("first", 0.0f, [&] {
    fired.push_back("first");
    // The other timer is due at frame 3, so it is still pending when its node is removed from
    // inside this callback.
    doomed->remove_from_parent();
    // The key is free again while its own callback runs, so this adds a new timer instead of
    // disturbing the current one.
    layer->schedule_once("first", 0.0f, [&] { fired.push_back("again"); });
  });
  frames(1);
  EXPECT_EQ(fired, std::vector<std::string>{"first"});
  EXPECT_EQ(destroyed, 1);
  frames(5);
  EXPECT_EQ(fired, (std::vector<std::string>{"first", "again"}));
}

}  // namespace
}  // namespace engine_test
