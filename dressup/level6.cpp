// SPDX-License-Identifier: MIT
// Princess 6's dressing room: hands its layout tables to the pattern.
// Construction, views and touches all run from level6_layout.h and the catalogue.
#include "dressup/level6.h"

#include "dressup/level6_layout.h"

level6::level6() : DressupRoom(dressup::layout::room6::kLayout) {}

level6* level6::create() {
  return create_screen<level6>();
}

tarnix::Scene* level6::scene() {
  return scene_with_screen<level6>();
}
