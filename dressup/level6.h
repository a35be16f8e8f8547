// SPDX-License-Identifier: MIT
// Princess 6's dressing room (knit cardigans): the pattern run on its tables alone.
// Top, skirt and sweater are ordinary categories here; the skirt keeps no selected index.
#pragma once

#include "app/screen_factory.h"
#include "dressup/dressup_room.h"
#include "tarnix/scene.h"

class level6 : public dressup::DressupRoom {
 public:
  static level6* create();
  // A new scene holding a new level6; null when the room cannot be built.
  static tarnix::Scene* scene();

 protected:
  level6();
  template <typename T>
  friend T* create_screen();
};
