// SPDX-License-Identifier: MIT
// Princess 4's dressing room: the pattern run on her row of the registry (dressup/princesses.h).
// Its top/skirt coupling is data (level4_layout.h) that the pattern runs.
#include "dressup/level4.h"

level4::level4() : DressupRoom(dressup::princess(4)) {}

level4* level4::create() {
  return create_screen<level4>();
}

tarnix::Scene* level4::scene() {
  return scene_with_screen<level4>();
}
