// SPDX-License-Identifier: MIT
// Actions: exact end values, the ease-back-out curve, sequences, spawns, repetition, stopping and
// dying with the node.
#include "engine_fixture.h"

namespace engine_test {
namespace {

using tarnix::ActionInterval;
using tarnix::Node;
using tarnix::Vec2;

// Actions step only on a node in a running scene, so the constructor starts one. With the default
// step, a frame count divided by 60 gives the elapsed seconds that the expected values are worked
// out from.
class ActionsTest : public EngineTest {
 protected:
  ActionsTest() { layer = run_scene_with_layer(); }
  // The layer takes its own reference, so the raw pointer stays valid after the autorelease pool
  // lets the node go.
  Node* running_node() {
    Node* node = sized_node(10, 10);
    layer->add_child(node);
    return node;
  }
  RecordingLayer* layer = nullptr;
};

// Uneven frame times must still land exactly on the end value, then drop the action.
TEST_F(ActionsTest, EveryActionLandsExactlyOnItsEndValue) {
  // The steps range from a sixtieth of a second to 2 s, which is longer than any action here and
  // overshoots the end in one step.
  for (const float dt : {kFrameDt, 0.07f, 0.3f, 2.0f}) {
    SCOPED_TRACE(dt);
    Node* node = running_node();
    node->set_position(10.1f, 20.3f);
    node->set_rotation(12.5f);
    node->run_action(tarnix::MoveTo::create(0.5f, {123.4f, -56.7f}));
    node->run_action(tarnix::ScaleTo::create(0.3f, 0.91f, 1.37f));
    node->run_action(tarnix::RotateBy::create(0.7f, 33.3f));
    // Enough frames to pass the longest action, 0.7 s: a dt of 0.3 gives 2 + 2 = 4 frames, or 1.2
    // s.
    frames(static_cast<int>(0.7f / dt) + 2, dt);
    EXPECT_EQ(node->position(), (Vec2{123.4f, -56.7f}));
    EXPECT_EQ(node->scale_x(), 0.91f);
    EXPECT_EQ(node->scale_y(), 1.37f);
    EXPECT_EQ(node->rotation(), 12.5f + 33.3f);
    EXPECT_EQ(node->running_action_count(), 0u);

    Node* eased = running_node();
    eased->run_action(tarnix::EaseBackOut::create(tarnix::MoveTo::create(1.0f, {517.3f, 0.1f})));
    frames(static_cast<int>(1.0f / dt) + 2, dt);
    EXPECT_EQ(eased->position(), (Vec2{517.3f, 0.1f}));
  }
}

TEST_F(ActionsTest, EaseBackOutOvershootsBeforeSettling) {
  const float s = 1.70158f;
  for (const float t : {0.0f, 0.2f, 0.5f, 0.7f, 1.0f}) {
    const float u = t - 1.0f;
    // At t = 0.5, u is -0.5 and the result is 0.25 * 0.35079 + 1, about 1.0877, so the curve is
    // already past its end value halfway through.
    EXPECT_FLOAT_EQ(tarnix::EaseBackOut::ease(t), u * u * ((s + 1) * u + s) + 1) << t;
  }
  // The ends are compared without tolerance, because a rounding error at 1 would leave an eased
  // move beside its target.
  EXPECT_EQ(tarnix::EaseBackOut::ease(0.0f), 0.0f);
  EXPECT_EQ(tarnix::EaseBackOut::ease(1.0f), 1.0f);

  Node* node = running_node();
  node->run_action(tarnix::EaseBackOut::create(tarnix::MoveTo::create(1.0f, {100, 0})));
  float highest = 0.0f;
  // 70 frames last about 1.17 s, so the loop samples the whole one-second curve and the settled
  // value after it.
  for (int i = 0; i < 70; ++i) {
    frames(1);
    highest = std::max(highest, node->position().x);
  }
  EXPECT_GT(highest, 109.0f);  // the curve peaks near 1.0998
  EXPECT_LT(highest, 110.5f);
  EXPECT_EQ(node->position().x, 100.0f);
}

TEST_F(ActionsTest, SequenceRunsStepsInTurnEachStartingWhereThePreviousEnded) {
  Node* node = running_node();
  std::vector<Vec2> seen_at_call;
  node->run_action(tarnix::Sequence::create({
      tarnix::MoveTo::create(0.5f, {100, 0}),
      tarnix::CallFunc::create([&] { seen_at_call.push_back(node->position()); }),
      tarnix::DelayTime::create(0.25f),
      tarnix::MoveTo::create(0.5f, {100, 200}),
  }));
  // 15 frames are 0.25 s, half of the first move.
  frames(15);
  EXPECT_NEAR(node->position().x, 50.0f, 0.01f);
  EXPECT_EQ(node->position().y, 0.0f);
  frames(15);
  EXPECT_EQ(seen_at_call, (std::vector<Vec2>{Vec2{100, 0}}));
  // 44 frames in total make about 0.733 s, just short of 0.75 s, where the delay ends and the
  // second move begins.
  frames(14);
  EXPECT_EQ(node->position(), (Vec2{100, 0}));  // still in the delay
  // At frame 60 the second move is 0.25 s in, so y is halfway to 200.
  frames(16);
  EXPECT_NEAR(node->position().y, 100.0f, 0.01f);
  frames(20);
  EXPECT_EQ(node->position(), (Vec2{100, 200}));
  EXPECT_EQ(seen_at_call.size(), 1u);
  EXPECT_EQ(node->running_action_count(), 0u);
}

TEST_F(ActionsTest, SpawnRunsItsPartsTogetherOnOneClock) {
  Node* node = running_node();
  node->run_action(tarnix::Spawn::create({
      tarnix::MoveTo::create(0.5f, {60, 30}),
      tarnix::ScaleTo::create(1.0f, 3.0f, 3.0f),
  }));
  frames(30);
  EXPECT_EQ(node->position(), (Vec2{60, 30}));
  EXPECT_NEAR(node->scale_x(), 2.0f, 0.01f);
  // The spawn counts as one action and stays until its longest part is done, although the move has
  // already ended.
  EXPECT_EQ(node->running_action_count(), 1u);
  frames(30);
  EXPECT_EQ(node->scale_x(), 3.0f);
  EXPECT_EQ(node->running_action_count(), 0u);
}

TEST_F(ActionsTest, RepeatForeverKeepsGoingUntilStopped) {
  Node* node = running_node();
  node->run_action(tarnix::RepeatForever::create(tarnix::RotateBy::create(1.0f, 360.0f)));
  // One and a half turns give 540 degrees, so the angle is not wrapped at 360.
  frames(90);
  EXPECT_NEAR(node->rotation(), 540.0f, 0.5f);
  EXPECT_EQ(node->running_action_count(), 1u);
  node->stop_all_actions();
  EXPECT_EQ(node->running_action_count(), 0u);
  const float frozen = node->rotation();
  frames(10);
  EXPECT_EQ(node->rotation(), frozen);
}

TEST_F(ActionsTest, ARepeatedSequenceCallsItsFunctionOncePerRound) {
  Node* node = running_node();
  int calls = 0;
  node->run_action(tarnix::RepeatForever::create(tarnix::Sequence::create(
      {tarnix::DelayTime::create(0.5f), tarnix::CallFunc::create([&] { ++calls; })})));
  // 95 frames are about 1.58 s. Rounds end at 0.5, 1.0 and 1.5 s, and the five frames past 1.5 s
  // absorb rounding in the summed steps.
  frames(95);
  EXPECT_EQ(calls, 3);
}

TEST_F(ActionsTest, ActionsStepOnlyWhileTheirNodeRunsAndDieWithIt) {
  // Without a parent, the node needs this reference to outlive the pool during the frames below.
  tarnix::RefPtr<Node> detached(sized_node(1, 1));
  detached->run_action(tarnix::MoveTo::create(0.5f, {100, 100}));
  frames(40);
  EXPECT_EQ(detached->position(), (Vec2{0, 0}));
  layer->add_child(detached.get());
  frames(30);
  EXPECT_EQ(detached->position(), (Vec2{100, 100}));

  int destroyed = 0;
  ProbeNode* doomed = ProbeNode::create(&destroyed);
  layer->add_child(doomed);
  doomed->run_action(tarnix::RepeatForever::create(tarnix::RotateBy::create(1.0f, 90.0f)));
  doomed->run_action(tarnix::MoveTo::create(1.0f, {5, 5}));
  // These frames also empty the autorelease pool, so the removal below drops the last reference
  // and destroys the node at once.
  frames(2);
  doomed->remove_from_parent();
  EXPECT_EQ(destroyed, 1);
  // An action that outlived its node would be stepped here and touch freed memory.
  frames(5);
}

// A function in a sequence that destroys the node ends the sequence there.
TEST_F(ActionsTest, AnActionMayDestroyItsOwnNode) {
  int destroyed = 0, after = 0;
  ProbeNode* doomed = ProbeNode::create(&destroyed);
  layer->add_child(doomed);
  frames(1);  // the layer holds the only reference now
  doomed->run_action(tarnix::Sequence::create({
      tarnix::CallFunc::create([&] { doomed->remove_from_parent(); }),
      tarnix::MoveTo::create(0.0f, {1, 1}),
      tarnix::CallFunc::create([&] { ++after; }),
  }));
  // The move takes no time, so a sequence that carried on would reach the second function well
  // within these frames and raise after.
  frames(3);
  EXPECT_EQ(destroyed, 1);
  EXPECT_EQ(after, 0);
}

}  // namespace
}  // namespace engine_test
