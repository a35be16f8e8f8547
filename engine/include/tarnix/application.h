// SPDX-License-Identifier: MIT
// The application base class: the game derives from it and the host drives its lifecycle.
#pragma once

namespace tarnix {

class Application {
 public:
  // Registers itself as the engine's application.
  Application();
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  virtual bool application_did_finish_launching() = 0;
  virtual void application_did_enter_background() = 0;
  virtual void application_will_enter_foreground() = 0;

  // Calls the launch handler; returns 0 on success.
  int run();
};

}  // namespace tarnix
