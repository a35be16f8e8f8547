// SPDX-License-Identifier: MIT
// Timed actions. Progress t reaches exactly 1 on the last step and every action maps t = 1 to its
// end value, so the last step lands on it; eased progress may run past 1 on the way.
//
// Sections: base classes · move, rotate, scale, delay · easing · sequence, spawn, repeat · call
#include "tarnix/actions.h"

#include <algorithm>
#include <cassert>

#include "tarnix/node.h"

namespace tarnix {
namespace {

// Frame deltas add up in single precision; an action within this of its duration is finished.
constexpr float kDoneTolerance = 1e-4f;

// Linear interpolation that is exact at t = 1 and extrapolates past it.
constexpr float lerp(float a, float b, float t) {
  return t == 1.0f ? b : a + (b - a) * t;
}

template <typename T>
T* autoreleased(T* action) {
  action->autorelease();
  return action;
}

float total_duration(const std::vector<ActionInterval*>& actions) {
  float sum = 0.0f;
  for (const ActionInterval* a : actions) sum += a->duration();
  return sum;
}

float longest_duration(const std::vector<ActionInterval*>& actions) {
  float longest = 0.0f;
  for (const ActionInterval* a : actions) longest = std::max(longest, a->duration());
  return longest;
}

std::vector<ActionInterval*> retained(std::initializer_list<ActionInterval*> actions) {
  std::vector<ActionInterval*> out(actions);
  for (ActionInterval* a : out) {
    assert(a && "null action in a sequence or spawn");
    a->retain();
  }
  return out;
}

void release_all(std::vector<ActionInterval*>& actions) {
  for (ActionInterval* a : actions) a->release();
  actions.clear();
}

}  // namespace

// --- Base classes
// ---------------------------------------------------------------------------------

void Action::start_with_target(Node* target) {
  target_ = target;
}

void Action::stop() {
  target_ = nullptr;
}

ActionInterval::ActionInterval(float duration) : duration_(std::max(0.0f, duration)) {
  assert(duration >= 0.0f && "an action cannot have a negative duration");
}

void ActionInterval::start_with_target(Node* target) {
  Action::start_with_target(target);
  elapsed_ = 0.0f;
  first_step_ = true;
}

void ActionInterval::step(float dt) {
  first_step_ = false;
  elapsed_ += dt;
  const bool finished = duration_ <= 0.0f || elapsed_ >= duration_ - kDoneTolerance;
  update(finished ? 1.0f : std::clamp(elapsed_ / duration_, 0.0f, 1.0f));
}

bool ActionInterval::is_done() const {
  return !first_step_ && (duration_ <= 0.0f || elapsed_ >= duration_ - kDoneTolerance);
}

// --- Move, rotate, scale, delay
// -------------------------------------------------------------------

MoveTo* MoveTo::create(float duration, Vec2 end) {
  return autoreleased(new MoveTo(duration, end));
}

void MoveTo::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  start_ = target->position();
}

void MoveTo::update(float t) {
  target_->set_position(lerp(start_.x, end_.x, t), lerp(start_.y, end_.y, t));
}

RotateBy* RotateBy::create(float duration, float degrees) {
  return autoreleased(new RotateBy(duration, degrees));
}

void RotateBy::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  start_ = target->rotation();
}

void RotateBy::update(float t) {
  target_->set_rotation(t == 1.0f ? start_ + delta_ : start_ + delta_ * t);
}

ScaleTo* ScaleTo::create(float duration, float scale_x, float scale_y) {
  return autoreleased(new ScaleTo(duration, scale_x, scale_y));
}

void ScaleTo::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  start_x_ = target->scale_x();
  start_y_ = target->scale_y();
}

void ScaleTo::update(float t) {
  target_->set_scale(lerp(start_x_, end_x_, t), lerp(start_y_, end_y_, t));
}

DelayTime* DelayTime::create(float duration) {
  return autoreleased(new DelayTime(duration));
}

// --- Easing
// ---------------------------------------------------------------------------------------

EaseBackOut* EaseBackOut::create(ActionInterval* inner) {
  return autoreleased(new EaseBackOut(inner));
}

EaseBackOut::EaseBackOut(ActionInterval* inner)
    : ActionInterval(inner ? inner->duration() : 0.0f), inner_(inner) {
  assert(inner && "EaseBackOut needs an action to ease");
  inner_->retain();
}

EaseBackOut::~EaseBackOut() {
  inner_->release();
}

// f(0) = 0 and f(1) = 1 exactly; in between it overshoots 1 before settling.
float EaseBackOut::ease(float t) {
  constexpr float s = 1.70158f;
  const float u = t - 1.0f;
  return u * u * ((s + 1.0f) * u + s) + 1.0f;
}

void EaseBackOut::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  inner_->start_with_target(target);
}

void EaseBackOut::update(float t) {
  inner_->update(ease(t));
}

void EaseBackOut::stop() {
  inner_->stop();
  ActionInterval::stop();
}

// --- Sequence, spawn, repeat
// ----------------------------------------------------------------------

Sequence* Sequence::create(std::initializer_list<ActionInterval*> actions) {
  return autoreleased(new Sequence(retained(actions)));
}

Sequence::Sequence(std::vector<ActionInterval*> actions)
    : ActionInterval(total_duration(actions)), actions_(std::move(actions)) {}

Sequence::~Sequence() {
  release_all(actions_);
}

void Sequence::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  current_ = 0;
  current_start_ = 0.0f;
  started_current_ = false;
}

// Each step starts when the one before it has finished (with update(1)), so it reads its start
// values from where that one left the node. A callback that stops the node ends the walk.
void Sequence::update(float t) {
  const float now = t * duration_;
  while (current_ < actions_.size() && target_) {
    ActionInterval* action = actions_[current_];
    if (!started_current_) {
      action->start_with_target(target_);
      started_current_ = true;
    }
    const float end = current_start_ + action->duration();
    if (t < 1.0f && now < end - kDoneTolerance) {
      action->update(std::clamp((now - current_start_) / action->duration(), 0.0f, 1.0f));
      return;
    }
    action->update(1.0f);
    action->stop();
    current_start_ = end;
    ++current_;
    started_current_ = false;
  }
}

void Sequence::stop() {
  if (current_ < actions_.size() && started_current_) actions_[current_]->stop();
  started_current_ = false;
  ActionInterval::stop();
}

Spawn* Spawn::create(std::initializer_list<ActionInterval*> actions) {
  return autoreleased(new Spawn(retained(actions)));
}

Spawn::Spawn(std::vector<ActionInterval*> actions)
    : ActionInterval(longest_duration(actions)), actions_(std::move(actions)) {}

Spawn::~Spawn() {
  release_all(actions_);
}

void Spawn::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  for (ActionInterval* action : actions_) action->start_with_target(target);
}

// Every part runs on the same clock; a shorter one holds its end value once it is done.
void Spawn::update(float t) {
  const float now = t * duration_;
  for (ActionInterval* action : actions_) {
    if (!target_) return;
    const bool finished =
        t >= 1.0f || action->duration() <= 0.0f || now >= action->duration() - kDoneTolerance;
    action->update(finished ? 1.0f : now / action->duration());
  }
}

void Spawn::stop() {
  for (ActionInterval* action : actions_) action->stop();
  ActionInterval::stop();
}

RepeatForever* RepeatForever::create(ActionInterval* inner) {
  return autoreleased(new RepeatForever(inner));
}

RepeatForever::RepeatForever(ActionInterval* inner) : inner_(inner) {
  assert(inner && "RepeatForever needs an action to repeat");
  inner_->retain();
}

RepeatForever::~RepeatForever() {
  inner_->release();
}

void RepeatForever::start_with_target(Node* target) {
  Action::start_with_target(target);
  inner_->start_with_target(target);
}

// A finished round restarts from where it ended; time past its end carries into the next round.
void RepeatForever::step(float dt) {
  inner_->step(dt);
  if (!target_ || !inner_->is_done()) return;
  const float overflow = inner_->elapsed() - inner_->duration();
  inner_->start_with_target(target_);
  if (overflow > 0.0f && inner_->duration() > 0.0f) inner_->step(overflow);
}

void RepeatForever::stop() {
  inner_->stop();
  Action::stop();
}

// --- Call
// -----------------------------------------------------------------------------------------

CallFunc* CallFunc::create(std::function<void()> fn) {
  return autoreleased(new CallFunc(std::move(fn)));
}

void CallFunc::start_with_target(Node* target) {
  ActionInterval::start_with_target(target);
  done_ = false;
}

// The function is copied first: it may stop the action that holds it.
void CallFunc::update(float) {
  if (done_) return;
  done_ = true;
  if (const std::function<void()> fn = fn_) fn();
}

}  // namespace tarnix
