// SPDX-License-Identifier: MIT
// The root of a screen. Content size = window size; position places its bottom-left corner, while
// scale and rotation act about its anchor point (a scene anchored at (0.5, 1) keeps its top edge).
#pragma once

#include "tarnix/node.h"

namespace tarnix {

class Scene : public Node {
 public:
  static Scene* create();
  const char* kind() const override { return "scene"; }
  bool ignores_anchor_for_position() const override { return true; }
  // Transitions are scenes too; they say so here.
  virtual bool is_transition() const { return false; }

 protected:
  Scene();
};

}  // namespace tarnix
