// SPDX-License-Identifier: MIT
// The engine context: one at a time, reachable through engine() while it lives.
// Teardown order matters: objects only the pool holds and the scene graph go first, and the
// director (whose scheduler and action manager every dying node leaves) goes last.
#include "tarnix/engine.h"

#include <cassert>

#include "autorelease_pool.h"

namespace tarnix {
namespace {

Engine* current_engine = nullptr;

}  // namespace

// The services that may reach engine() while being built are made after it is current.
Engine::Engine() {
  assert(!current_engine && "only one engine context may exist at a time");
  current_engine = this;
  pool_ = std::make_unique<AutoreleasePool>();
  textures_ = std::make_unique<TextureCache>(files_);
  audio_ = std::make_unique<AudioEngine>(files_);
  director_ = std::make_unique<Director>();
}

Engine::~Engine() {
  pool_->drain();
  director_->end();
  pool_->drain();
  audio_.reset();
  textures_.reset();
  pool_.reset();
  director_.reset();
  current_engine = nullptr;
}

Engine& engine() {
  assert(current_engine && "no engine context exists");
  return *current_engine;
}

bool has_engine() {
  return current_engine != nullptr;
}

}  // namespace tarnix
