// SPDX-License-Identifier: MIT
// Scene transitions. A transition is a scene that holds the outgoing and the incoming scene: both
// draw, the incoming one already runs (timers, actions), neither gets input; at the end the
// director makes the incoming scene the running scene and the outgoing one is released.
#pragma once

#include <string>

#include "tarnix/scene.h"

namespace tarnix {

class TransitionScene : public Scene {
 public:
  ~TransitionScene() override;
  bool is_transition() const override { return true; }
  // "fade", "move_in_r", "flip_angular"
  virtual const char* transition_kind() const = 0;
  float duration() const { return duration_; }
  // 0..1
  float progress() const;
  Scene* in_scene() const { return in_; }
  Scene* out_scene() const { return out_; }
  bool finished() const { return elapsed_ >= duration_; }

  // Director interface.
  void start(Scene* outgoing);
  void advance(float dt);

  // How each scene is drawn at the current progress: an extra design-space transform T applied
  // about the window centre C (the scene is drawn with C * T * C^-1 * its own node-to-world
  // transform; the renderer builds that product), whether each scene is drawn and in which order,
  // and a black overlay alpha (0..1) drawn over everything.
  struct Look {
    bool draw_out = true;
    bool draw_in = true;
    Affine out_transform;
    Affine in_transform;
    float black_overlay = 0.0f;
    bool in_on_top = true;
  };
  virtual Look look() const = 0;

 protected:
  TransitionScene(float duration, Scene* incoming);
  float duration_;
  float elapsed_ = 0.0f;
  Scene* in_ = nullptr;   // retained
  Scene* out_ = nullptr;  // retained
};

// The outgoing scene fades to black over the first half, the incoming one from black over the
// second.
class TransitionFade : public TransitionScene {
 public:
  static TransitionFade* create(float duration, Scene* incoming);
  const char* transition_kind() const override { return "fade"; }
  Look look() const override;

 private:
  using TransitionScene::TransitionScene;
};

// The incoming scene slides in from x = W to 0 over the outgoing one.
class TransitionMoveInR : public TransitionScene {
 public:
  static TransitionMoveInR* create(float duration, Scene* incoming);
  const char* transition_kind() const override { return "move_in_r"; }
  Look look() const override;

 private:
  using TransitionScene::TransitionScene;
};

// The outgoing scene turns away over the first half, the incoming one turns in over the second.
enum class Orientation { LeftOver, RightOver, UpOver, DownOver };
class TransitionFlipAngular : public TransitionScene {
 public:
  static TransitionFlipAngular* create(float duration, Scene* incoming, Orientation orientation);
  const char* transition_kind() const override { return "flip_angular"; }
  Look look() const override;
  Orientation orientation() const { return orientation_; }

 private:
  TransitionFlipAngular(float duration, Scene* incoming, Orientation o)
      : TransitionScene(duration, incoming), orientation_(o) {}
  Orientation orientation_;
};

}  // namespace tarnix
