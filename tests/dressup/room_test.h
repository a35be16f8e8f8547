// SPDX-License-Identifier: MIT
// The dressing-room tests' helpers over the shared room fixture (tests/support/room_fixture.h):
// panels laid out and parked by hand, touches delivered to the room, the layer's children by image.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dressup/category.h"
#include "dressup/dressup_room.h"
#include "tarnix/engine.h"
#include "tarnix/geometry.h"
#include "tarnix/menu.h"
#include "tarnix/sprite.h"
#include "tests/support/room_fixture.h"
#include "tests/support/rooms.h"

namespace rooms_test {

using dressup::Category;
using dressup::DressupRoom;
using enum dressup::Category;

using test_support::kLevels;
using test_support::room_categories;
using test_support::RoomCategories;
inline constexpr float kSquare = 50.0f;

// The order in which a touch tests each room's categories.
std::vector<Category> walk_order(int level);

class RoomTest : public test_support::RoomFixture {
 protected:
  void SetUp() override { start_engine(768, 1024, true); }
  void TearDown() override {
    room_ = nullptr;
    engine_.reset();
  }

  // Builds princess `level`'s room and runs its scene.
  DressupRoom& open(int level);
  DressupRoom& room() { return *room_; }

  // Lays a category's panel out as its handler does: thumbnails at the panel's points with its
  // scale, the panel's none thumbnail at its point.
  void show_panel(Category c);
  // Parks a category's thumbnails and the none thumbnails again.
  void hide_panel(Category c);
  // A touch beginning at a point of the layer, delivered to the room.
  void touch(tarnix::Vec2 at);
  // Centre of a node's box in the layer's space.
  static tarnix::Vec2 centre(const tarnix::Node& node);
  void touch_thumbnail(Category c, int k);
  void touch_none(int which);

  // Layer children showing `image` (sprites by texture, one-item menus by their item's image).
  std::vector<tarnix::Node*> children_showing(std::string_view image) const;
  // The only layer child showing `image`; fails the test when there is not exactly one.
  tarnix::Node* child_showing(std::string_view image) const;

  // Image shown by a sprite ("" for none).
  static std::string image(const tarnix::Sprite* s) { return s ? s->image_name() : "<null>"; }
  tarnix::Sprite* half(Category c) const {
    return room_->layer_sprite(c, dressup::layout::View::Half);
  }
  tarnix::Sprite* full(Category c) const {
    return room_->layer_sprite(c, dressup::layout::View::Full);
  }
  tarnix::Sprite* thumbnail(Category c, int k) const;

  DressupRoom* room_ = nullptr;
};

// A design point and the window point it gives on 768 × 1024.
inline tarnix::Vec2 pt(float x, float y) {
  return {x, y};
}

}  // namespace rooms_test
