// SPDX-License-Identifier: MIT
// Princess 1's dressing room (the cello performer). Its frame differs from the other five: every
// category button stands in a one-item menu of its own and the analytics view is sent first.
#pragma once

#include <span>
#include <vector>

#include "app/screen_factory.h"
#include "dressup/dressup_room.h"
#include "dressup/room_layout.h"
#include "tarnix/scene.h"

class level1 : public dressup::DressupRoom {
 public:
  static level1* create();
  // A new scene holding a new level1; null when the room cannot be built.
  static tarnix::Scene* scene();

 protected:
  level1();
  template <typename T>
  friend T* create_screen();

  void build_frame() override;
  void frame_images(std::vector<const char*>& out) const override;

 private:
  void add_own_buttons(std::span<const dressup::layout::OwnMenuButton> buttons);
};
