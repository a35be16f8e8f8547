// SPDX-License-Identifier: MIT
// Scene transitions: a transition holds both scenes and describes, for its progress, how the
// compositor draws them. The director starts and ends them; the progress reaches exactly 1.
#include "tarnix/transitions.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <numbers>

#include "tarnix/engine.h"

namespace tarnix {
namespace {

// Frame deltas add up in single precision; a transition within this of its end is finished.
constexpr float kDoneTolerance = 1e-4f;

// Clockwise rotation by `degrees`, the node convention.
Affine clockwise(float degrees) {
  const double radians = static_cast<double>(degrees) * std::numbers::pi / 180.0;
  const auto c = static_cast<float>(std::cos(radians));
  const auto s = static_cast<float>(std::sin(radians));
  return {c, -s, s, c, 0.0f, 0.0f};
}

template <typename T>
T* autoreleased(T* transition) {
  transition->autorelease();
  return transition;
}

// Squash axis of the angular flip per orientation: the scene turns about an axis tilted 45 degrees
// from the vertical (left / right over) or from the horizontal (up / down over).
struct FlipAxis {
  float tilt_degrees;
  bool horizontal;  // squashes x (turns about a near-vertical axis) rather than y
};
constexpr std::array<FlipAxis, 4> kFlipAxes = {{
    {-45.0f, true},   // LeftOver
    {45.0f, true},    // RightOver
    {45.0f, false},   // UpOver
    {-45.0f, false},  // DownOver
}};

}  // namespace

TransitionScene::TransitionScene(float duration, Scene* incoming)
    : duration_(std::max(0.0f, duration)), in_(incoming) {
  assert(incoming && "a transition needs an incoming scene");
  assert(!incoming->is_transition() && "a transition cannot bring in another transition");
  in_->retain();
}

TransitionScene::~TransitionScene() {
  in_->release();
  if (out_) out_->release();
}

float TransitionScene::progress() const {
  return duration_ > 0.0f ? std::min(1.0f, elapsed_ / duration_) : 1.0f;
}

void TransitionScene::start(Scene* outgoing) {
  assert(outgoing != in_ && "a scene cannot replace itself through a transition");
  assert(!out_ && "a transition runs only once");
  if (outgoing) outgoing->retain();
  out_ = outgoing;
  elapsed_ = 0.0f;
  mark_dirty();
}

void TransitionScene::advance(float dt) {
  elapsed_ += dt;
  if (elapsed_ >= duration_ - kDoneTolerance) elapsed_ = duration_;
  mark_dirty();
}

TransitionFade* TransitionFade::create(float duration, Scene* incoming) {
  return autoreleased(new TransitionFade(duration, incoming));
}

// Black rises over the outgoing scene until half time, then falls away from the incoming one.
TransitionScene::Look TransitionFade::look() const {
  const float p = progress();
  Look look;
  look.draw_out = p < 0.5f;
  look.draw_in = !look.draw_out;
  look.black_overlay = look.draw_out ? 2.0f * p : 2.0f * (1.0f - p);
  return look;
}

TransitionMoveInR* TransitionMoveInR::create(float duration, Scene* incoming) {
  return autoreleased(new TransitionMoveInR(duration, incoming));
}

TransitionScene::Look TransitionMoveInR::look() const {
  const float p = progress();
  Look look;
  look.draw_out = p < 1.0f;
  look.in_transform = Affine::translation(engine().director().window_size().width * (1.0f - p), 0);
  look.in_on_top = true;
  return look;
}

TransitionFlipAngular* TransitionFlipAngular::create(float duration, Scene* incoming,
                                                     Orientation orientation) {
  return autoreleased(new TransitionFlipAngular(duration, incoming, orientation));
}

// The outgoing scene's width along the squash axis shrinks with cos of the turn angle to nothing at
// half time; the incoming scene grows back from nothing.
TransitionScene::Look TransitionFlipAngular::look() const {
  const float p = progress();
  const FlipAxis axis = kFlipAxes[static_cast<std::size_t>(orientation_)];
  const bool first_half = p < 0.5f;
  const auto width = static_cast<float>(std::fabs(std::cos(std::numbers::pi * p)));
  const Affine squash =
      axis.horizontal ? Affine::scaling(width, 1.0f) : Affine::scaling(1.0f, width);
  const Affine turn = clockwise(axis.tilt_degrees) * squash * clockwise(-axis.tilt_degrees);
  Look look;
  look.draw_out = first_half;
  look.draw_in = !first_half;
  (first_half ? look.out_transform : look.in_transform) = p >= 1.0f ? Affine::identity() : turn;
  return look;
}

}  // namespace tarnix
