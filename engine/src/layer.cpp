// SPDX-License-Identifier: MIT
// Layers: full-window nodes that the director hands touches and back-key presses to.
#include "tarnix/layer.h"

#include "tarnix/engine.h"

namespace tarnix {

Layer::Layer() {
  set_anchor_point({0.5f, 0.5f});
}

Layer* Layer::create() {
  auto* layer = new Layer();
  if (!layer->init()) {
    delete layer;
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

bool Layer::init() {
  set_content_size(engine().director().window_size());
  return true;
}

}  // namespace tarnix
