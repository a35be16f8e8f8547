// SPDX-License-Identifier: MIT
// Princess 2's dressing room (citrus-hued fashion): top and skirt instead of a dress, coupled so
// that a full-length top hides the skirt (the coupling table in level2_layout.h); no skin colour.
#pragma once

#include "app/screen_factory.h"
#include "dressup/dressup_room.h"
#include "tarnix/scene.h"

class level2 : public dressup::DressupRoom {
 public:
  static level2* create();
  // A new scene holding a new level2; null when the room cannot be built.
  static tarnix::Scene* scene();

 protected:
  level2();
  template <typename T>
  friend T* create_screen();
};
