// SPDX-License-Identifier: MIT
// Launch, background and foreground of the game. The director always reports the 768 x 1024 design
// space (exact fit), whatever the device's frame.
#include "game/game_application.h"

#include "app/design_space.h"
#include "app/google_analytics.h"
#include "app/outside_names.h"
#include "app/process_state.h"
#include "app/volumes.h"
#include "game/game_navigation.h"
#include "screens/splash_activity.h"
#include "tarnix/engine.h"
#include "tarnix/scene.h"

#ifndef WARDROVA_TRACKING_ID
#error "WARDROVA_TRACKING_ID is set by the build (CMake cache variable)"
#endif

bool GameApplication::application_did_finish_launching() {
  tarnix::Engine& e = tarnix::engine();
  use_game_navigation();
  GoogleAnalytics::setTrackerWithTrackingId(WARDROVA_TRACKING_ID);

  // The view was attached to the director when the surface initialisation set its frame size.
  tarnix::Director& director = e.director();
  director.set_projection_2d();
  director.set_design_resolution({kDesignWidth, kDesignHeight}, tarnix::ResolutionPolicy::ExactFit);
  director.set_display_stats(false);
  director.set_animation_interval(1.0 / 60.0);

  // Overwritten at every launch, so nothing of an earlier run survives.
  tarnix::Settings& settings = e.settings();
  settings.set_float(outside_names::kScaleRatio, 1.0f);
  settings.flush();
  settings.set_bool(outside_names::kAdGravityBottom, true);
  settings.flush();

  if (tarnix::Scene* splash = SplashActivity::scene()) director.run_with_scene(splash);
  return true;
}

// The music keeps playing muted; whatever the sound switch says, the background is silent.
void GameApplication::application_did_enter_background() {
  tarnix::engine().director().stop_animation();
  set_game_volumes(kSilentVolume);
}

void GameApplication::application_will_enter_foreground() {
  tarnix::engine().director().start_animation();
  if (sound_On_Off == 1) set_game_volumes(kFullVolume);
}
