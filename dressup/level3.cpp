// SPDX-License-Identifier: MIT
// Princess 3's dressing room: the pattern run on her row of the registry (dressup/princesses.h).
// Construction, views and touches all run from level3_layout.h and the catalogue.
#include "dressup/level3.h"

level3::level3() : DressupRoom(dressup::princess(3)) {}

level3* level3::create() {
  return create_screen<level3>();
}

tarnix::Scene* level3::scene() {
  return scene_with_screen<level3>();
}
