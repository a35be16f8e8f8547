// SPDX-License-Identifier: MIT
// The game's surface initialisation and shutdown. The first surface initialisation launches the
// game; every later one only rebuilds the renderer's state, the running scene carries on.
#include "game/entry.h"

#include "app/outside_names.h"
#include "game/game_application.h"
#include "tarnix/engine.h"

void wardrova_surface_init(int width, int height) {
  tarnix::Engine& e = tarnix::engine();
  tarnix::Director& director = e.director();
  if (!director.has_view()) {
    director.set_frame_size({static_cast<float>(width), static_cast<float>(height)});
    // Registers itself as the engine's application; see wardrova_shutdown.
    auto* application = new GameApplication();
    application->run();
    return;
  }
  // The drawing context was recreated: rebuild GPU state only, the running scene carries on.
  tarnix::Renderer& renderer = e.renderer();
  renderer.invalidate_state_cache();
  renderer.reload_default_shaders();
  renderer.reinit_primitives();
  e.notifications().post(outside_names::kComeToForeground);
  director.set_gl_default_values();
}

void wardrova_shutdown() {
  if (!tarnix::has_engine()) return;
  delete tarnix::engine().application();
}
