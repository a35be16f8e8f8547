// SPDX-License-Identifier: MIT
// Princess 6's dressing room: the pattern run on her row of the registry (dressup/princesses.h).
// Construction, views and touches all run from level6_layout.h and the catalogue.
#include "dressup/level6.h"

level6::level6() : DressupRoom(dressup::princess(6)) {}

level6* level6::create() {
  return create_screen<level6>();
}

tarnix::Scene* level6::scene() {
  return scene_with_screen<level6>();
}
