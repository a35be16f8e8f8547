// SPDX-License-Identifier: MIT
// Scenes: the roots of screens, the size of the window from the moment they are made.
#include "tarnix/scene.h"

#include "tarnix/engine.h"

namespace tarnix {

Scene::Scene() {
  set_anchor_point({0.5f, 0.5f});
  set_content_size(engine().director().window_size());
}

Scene* Scene::create() {
  auto* scene = new Scene();
  scene->autorelease();
  return scene;
}

}  // namespace tarnix
