// SPDX-License-Identifier: MIT
// The application object: launch (director, tracker, stored settings, splash), background and
// foreground. One instance is made on the first surface initialisation and lives with the engine.
#pragma once

#include "tarnix/application.h"

class GameApplication : public tarnix::Application {
 public:
  GameApplication() = default;
  ~GameApplication() override = default;

  bool application_did_finish_launching() override;
  void application_did_enter_background() override;
  void application_will_enter_foreground() override;
};
