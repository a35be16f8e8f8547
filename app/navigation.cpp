// SPDX-License-Identifier: MIT
// The installed navigation, process-wide like the sound switch; a stand-in that goes nowhere
// answers until the wiring installs the real one.
#include "app/navigation.h"

#include "tarnix/log.h"

namespace {

class NoNavigation final : public Navigation {
 public:
  bool show_main_menu(ScreenTransition) override { return refuse(); }
  bool show_carousel(ScreenTransition) override { return refuse(); }
  bool show_room(int, ScreenTransition) override { return refuse(); }

 private:
  static bool refuse() {
    tarnix::log_tagged(tarnix::LogLevel::Error, "navigation", "no screens are wired");
    return false;
  }
};

NoNavigation no_navigation;
Navigation* installed = &no_navigation;

}  // namespace

Navigation& navigation() {
  return *installed;
}

void set_navigation(Navigation* n) {
  installed = n != nullptr ? n : &no_navigation;
}
