// SPDX-License-Identifier: MIT
// Princess 5's dressing room: hands its layout tables to the pattern.
// Construction, views and touches all run from level5_layout.h and the catalogue.
#include "dressup/level5.h"

#include "dressup/level5_layout.h"

level5::level5() : DressupRoom(dressup::layout::room5::kLayout) {}

level5* level5::create() {
  return create_screen<level5>();
}

tarnix::Scene* level5::scene() {
  return scene_with_screen<level5>();
}
