// SPDX-License-Identifier: MIT
// Princess 3's dressing room: hands its layout tables to the pattern.
// Construction, views and touches all run from level3_layout.h and the catalogue.
#include "dressup/level3.h"

#include "dressup/level3_layout.h"

level3::level3() : DressupRoom(dressup::layout::room3::kLayout) {}

level3* level3::create() {
  return create_screen<level3>();
}

tarnix::Scene* level3::scene() {
  return scene_with_screen<level3>();
}
