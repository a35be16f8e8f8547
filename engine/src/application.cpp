// SPDX-License-Identifier: MIT
// The application base: the one instance registers with the engine context it was made in.
#include "tarnix/application.h"

#include <cassert>

#include "tarnix/engine.h"

namespace tarnix {

Application::Application() {
  assert(!engine().application() && "only one application object may exist");
  engine().set_application(this);
}

Application::~Application() {
  if (has_engine() && engine().application() == this) engine().set_application(nullptr);
}

int Application::run() {
  return application_did_finish_launching() ? 0 : 1;
}

}  // namespace tarnix
