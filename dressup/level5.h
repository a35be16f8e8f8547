// SPDX-License-Identifier: MIT
// Princess 5's dressing room (keep it simple): the pattern run on its tables alone.
// Its bracelet and the close button built after the face menu are table entries (level5_layout.h).
#pragma once

#include "app/screen_factory.h"
#include "dressup/dressup_room.h"
#include "tarnix/scene.h"

class level5 : public dressup::DressupRoom {
 public:
  static level5* create();
  // A new scene holding a new level5; null when the room cannot be built.
  static tarnix::Scene* scene();

 protected:
  level5();
  template <typename T>
  friend T* create_screen();
};
