// SPDX-License-Identifier: MIT
// Timed actions run on nodes by the director's action manager. An action's last step lands exactly
// on its end value; actions die with their node.
#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "tarnix/geometry.h"
#include "tarnix/ref.h"

namespace tarnix {

class Node;

class Action : public Ref {
 public:
  virtual void start_with_target(Node* target);
  // Advances by dt seconds.
  virtual void step(float dt) = 0;
  virtual bool is_done() const = 0;
  virtual void stop();
  Node* target() const { return target_; }

 protected:
  Action() = default;
  Node* target_ = nullptr;  // non-owning; the node owns its actions
};

// An action with a duration; update(t) is given the progress t in [0, 1].
class ActionInterval : public Action {
 public:
  float duration() const { return duration_; }
  float elapsed() const { return elapsed_; }
  void start_with_target(Node* target) override;
  void step(float dt) override;
  bool is_done() const override;
  virtual void update(float t) = 0;

 protected:
  explicit ActionInterval(float duration);
  float duration_;
  float elapsed_ = 0.0f;
  bool first_step_ = true;
};

class MoveTo : public ActionInterval {
 public:
  static MoveTo* create(float duration, Vec2 end);
  void start_with_target(Node* target) override;
  void update(float t) override;

 private:
  MoveTo(float duration, Vec2 end) : ActionInterval(duration), end_(end) {}
  Vec2 start_, end_;
};

class RotateBy : public ActionInterval {
 public:
  static RotateBy* create(float duration, float degrees);
  void start_with_target(Node* target) override;
  void update(float t) override;

 private:
  RotateBy(float duration, float degrees) : ActionInterval(duration), delta_(degrees) {}
  float start_ = 0.0f, delta_;
};

class ScaleTo : public ActionInterval {
 public:
  static ScaleTo* create(float duration, float scale_x, float scale_y);
  void start_with_target(Node* target) override;
  void update(float t) override;

 private:
  ScaleTo(float duration, float sx, float sy) : ActionInterval(duration), end_x_(sx), end_y_(sy) {}
  float start_x_ = 1.0f, start_y_ = 1.0f, end_x_, end_y_;
};

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  void update(float) override {}

 private:
  explicit DelayTime(float duration) : ActionInterval(duration) {}
};

// Runs `inner` with the eased progress f(t) = (t-1)^2 ((s+1)(t-1) + s) + 1, s = 1.70158.
class EaseBackOut : public ActionInterval {
 public:
  static EaseBackOut* create(ActionInterval* inner);
  static float ease(float t);
  ~EaseBackOut() override;
  void start_with_target(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  explicit EaseBackOut(ActionInterval* inner);
  ActionInterval* inner_;  // retained
};

class Sequence : public ActionInterval {
 public:
  static Sequence* create(std::initializer_list<ActionInterval*> actions);
  ~Sequence() override;
  void start_with_target(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  explicit Sequence(std::vector<ActionInterval*> actions);
  std::vector<ActionInterval*> actions_;  // retained
  std::size_t current_ = 0;
  float current_start_ = 0.0f;
  bool started_current_ = false;
};

class Spawn : public ActionInterval {
 public:
  static Spawn* create(std::initializer_list<ActionInterval*> actions);
  ~Spawn() override;
  void start_with_target(Node* target) override;
  void update(float t) override;
  void stop() override;

 private:
  explicit Spawn(std::vector<ActionInterval*> actions);
  std::vector<ActionInterval*> actions_;  // retained
};

class RepeatForever : public Action {
 public:
  static RepeatForever* create(ActionInterval* inner);
  ~RepeatForever() override;
  void start_with_target(Node* target) override;
  void step(float dt) override;
  bool is_done() const override { return false; }
  void stop() override;

 private:
  explicit RepeatForever(ActionInterval* inner);
  ActionInterval* inner_;  // retained
};

// Runs a function once, at its place in a sequence.
class CallFunc : public ActionInterval {
 public:
  static CallFunc* create(std::function<void()> fn);
  // Re-arms the call (a repeated sequence calls it once per round).
  void start_with_target(Node* target) override;
  void update(float t) override;

 private:
  explicit CallFunc(std::function<void()> fn) : ActionInterval(0.0f), fn_(std::move(fn)) {}
  std::function<void()> fn_;
  bool done_ = false;
};

}  // namespace tarnix
