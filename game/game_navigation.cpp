// SPDX-License-Identifier: MIT
// Every screen change of the game: the next screen is built at that moment and replaces the
// running one through its transition; the director destroys the old scene when it ends.
#include "game/game_navigation.h"

#include "dressup/rooms.h"
#include "screens/hello_world.h"
#include "screens/levelselection.h"
#include "tarnix/engine.h"
#include "tarnix/scene.h"
#include "tarnix/transitions.h"

namespace {

constexpr float kTransitionSeconds = 0.5f;

tarnix::Scene* through(ScreenTransition how, tarnix::Scene* next) {
  switch (how) {
    case ScreenTransition::None:
      return next;
    case ScreenTransition::Fade:
      return tarnix::TransitionFade::create(kTransitionSeconds, next);
    case ScreenTransition::MoveInFromRight:
      return tarnix::TransitionMoveInR::create(kTransitionSeconds, next);
    case ScreenTransition::FlipRightOver:
      return tarnix::TransitionFlipAngular::create(kTransitionSeconds, next,
                                                   tarnix::Orientation::RightOver);
  }
  return next;
}

bool show(tarnix::Scene* next, ScreenTransition how) {
  if (next == nullptr) return false;
  tarnix::engine().director().replace_scene(through(how, next));
  return true;
}

class GameNavigation final : public Navigation {
 public:
  bool show_main_menu(ScreenTransition how) override { return show(HelloWorld::scene(), how); }
  bool show_carousel(ScreenTransition how) override { return show(levelselection::scene(), how); }
  bool show_room(int princess, ScreenTransition how) override {
    return show(princess_scene(princess), how);
  }
};

GameNavigation game_navigation;

}  // namespace

void use_game_navigation() {
  set_navigation(&game_navigation);
}
