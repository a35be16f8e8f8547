// SPDX-License-Identifier: MIT
// The engine context: every service of the engine lives here, created and destroyed explicitly.
// One context exists at a time; engine() reaches it from game code on the main thread.
#pragma once

#include <memory>

#include "tarnix/audio.h"
#include "tarnix/director.h"
#include "tarnix/files.h"
#include "tarnix/host_calls.h"
#include "tarnix/log.h"
#include "tarnix/notification_center.h"
#include "tarnix/renderer.h"
#include "tarnix/settings.h"
#include "tarnix/texture_cache.h"

namespace tarnix {

class Application;
class AutoreleasePool;

class Engine {
 public:
  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  Log& log() { return log_; }
  FileSystem& files() { return files_; }
  Director& director() { return *director_; }
  TextureCache& texture_cache() { return *textures_; }
  Renderer& renderer() { return renderer_; }
  Settings& settings() { return settings_; }
  AudioEngine& audio() { return *audio_; }
  HostCalls& host_calls() { return host_calls_; }
  NotificationCenter& notifications() { return notifications_; }
  AutoreleasePool& pool() { return *pool_; }

  // The game's application object (registered by its constructor); null before.
  Application* application() const { return application_; }
  void set_application(Application* app) { application_ = app; }

 private:
  // Declared in construction order: the log first, the scene graph (director) last to go.
  Log log_;
  FileSystem files_;
  Settings settings_;
  HostCalls host_calls_;
  NotificationCenter notifications_;
  Renderer renderer_;
  std::unique_ptr<AutoreleasePool> pool_;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<AudioEngine> audio_;
  std::unique_ptr<Director> director_;
  Application* application_ = nullptr;
};

// The current engine context. Asserts that one exists.
Engine& engine();
bool has_engine();

}  // namespace tarnix
