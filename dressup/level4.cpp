// SPDX-License-Identifier: MIT
// Princess 4's dressing room: hands its layout tables to the pattern. Its top/skirt coupling is
// data (level4_layout.h) that the pattern runs.
#include "dressup/level4.h"

#include "dressup/level4_layout.h"

level4::level4() : DressupRoom(dressup::layout::room4::kLayout) {}

level4* level4::create() {
  return create_screen<level4>();
}

tarnix::Scene* level4::scene() {
  return scene_with_screen<level4>();
}
