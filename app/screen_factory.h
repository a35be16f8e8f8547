// SPDX-License-Identifier: MIT
// The two static factories every screen shares: `create` hands back an autoreleased, initialised
// layer or null, and `scene` wraps a new layer in a new scene or gives null (never a half scene).
#pragma once

#include "tarnix/scene.h"

// Allocates, constructs (members start from their default initialisers) and initialises a screen
// layer; autoreleased on success, destroyed on failure.
template <typename T>
T* create_screen() {
  T* layer = new T();
  if (!layer->init()) {
    layer->release();
    return nullptr;
  }
  layer->autorelease();
  return layer;
}

// A new scene holding a new screen layer at default z, or null when the layer cannot be made.
template <typename T>
tarnix::Scene* scene_with_screen() {
  T* layer = T::create();
  if (layer == nullptr) return nullptr;
  tarnix::Scene* scene = tarnix::Scene::create();
  scene->add_child(layer);
  return scene;
}
