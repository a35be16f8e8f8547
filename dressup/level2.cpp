// SPDX-License-Identifier: MIT
// Princess 2's dressing room: the pattern run on her row of the registry (dressup/princesses.h).
// Its top/skirt coupling is data (level2_layout.h) that the pattern runs.
#include "dressup/level2.h"

level2::level2() : DressupRoom(dressup::princess(2)) {}

level2* level2::create() {
  return create_screen<level2>();
}

tarnix::Scene* level2::scene() {
  return scene_with_screen<level2>();
}
