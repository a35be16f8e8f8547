// SPDX-License-Identifier: MIT
// Princess 4's dressing room (girl in frills): top and skirt instead of a dress, coupled so that
// the full-length top 4 hides the skirt (the coupling table in level4_layout.h); hair is a face
// category.
#pragma once

#include "app/screen_factory.h"
#include "dressup/dressup_room.h"
#include "tarnix/scene.h"

class level4 : public dressup::DressupRoom {
 public:
  static level4* create();
  // A new scene holding a new level4; null when the room cannot be built.
  static tarnix::Scene* scene();

 protected:
  level4();
  template <typename T>
  friend T* create_screen();
};
