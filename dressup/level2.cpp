// SPDX-License-Identifier: MIT
// Princess 2's dressing room: hands its layout tables to the pattern. Its top/skirt coupling is
// data (level2_layout.h) that the pattern runs.
#include "dressup/level2.h"

#include "dressup/level2_layout.h"

level2::level2() : DressupRoom(dressup::layout::room2::kLayout) {}

level2* level2::create() {
  return create_screen<level2>();
}

tarnix::Scene* level2::scene() {
  return scene_with_screen<level2>();
}
