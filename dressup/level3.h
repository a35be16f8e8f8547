// SPDX-License-Identifier: MIT
// Princess 3's dressing room (the colourful couture bride): the pattern run on its tables alone.
// Nothing of its own: frame, wardrobe, views and touch walk are all in level3_layout.h.
#pragma once

#include "app/screen_factory.h"
#include "dressup/dressup_room.h"
#include "tarnix/scene.h"

class level3 : public dressup::DressupRoom {
 public:
  static level3* create();
  // A new scene holding a new level3; null when the room cannot be built.
  static tarnix::Scene* scene();

 protected:
  level3();
  template <typename T>
  friend T* create_screen();
};
