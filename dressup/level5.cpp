// SPDX-License-Identifier: MIT
// Princess 5's dressing room: the pattern run on her row of the registry (dressup/princesses.h).
// Construction, views and touches all run from level5_layout.h and the catalogue.
#include "dressup/level5.h"

level5::level5() : DressupRoom(dressup::princess(5)) {}

level5* level5::create() {
  return create_screen<level5>();
}

tarnix::Scene* level5::scene() {
  return scene_with_screen<level5>();
}
