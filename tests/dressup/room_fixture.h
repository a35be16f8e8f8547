// SPDX-License-Identifier: MIT
// Shared set-up of the dressing-room tests: a picture directory drawn by the tests themselves and a
// fresh engine context per test, with the room built directly and running in its own scene.
// Pictures: 50 × 50 squares for thumbnails and frame images, 20 × 1200 strips for every layer,
// character and background picture (tall enough that a layer placed below the window still shows).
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
#include "tests/support/rooms.h"

namespace rooms_test {

using dressup::Category;
using dressup::DressupRoom;
using enum dressup::Category;

using test_support::kLevels;
using test_support::room_categories;
using test_support::RoomCategories;
inline constexpr float kSquare = 50.0f;

// The directory every test reads its pictures from (written once per process).
const std::string& picture_dir();

// The order in which a touch tests each room's categories.
std::vector<Category> walk_order(int level);

class RoomTest : public ::testing::Test {
 protected:
  void SetUp() override { start_engine(768, 1024, true); }
  void TearDown() override {
    room_ = nullptr;
    engine_.reset();
  }

  // A new engine context on a frame of w × h pixels; with `design`, the 768 × 1024 design
  // resolution, else the director reports the frame size as the window size.
  void start_engine(float w, float h, bool design);
  tarnix::Engine& engine() { return *engine_; }

  // Builds princess `level`'s room and runs its scene.
  DressupRoom& open(int level);
  DressupRoom& room() { return *room_; }
  // One frame of dt seconds.
  void step(float dt = 1.0f / 60.0f);
  void wait(float seconds);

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

  std::vector<std::string> log_lines() const { return engine_->log().lines(); }
  bool logged(std::string_view line) const;

  std::unique_ptr<tarnix::Engine> engine_;
  DressupRoom* room_ = nullptr;
};

// A design point and the window point it gives on 768 × 1024.
inline tarnix::Vec2 pt(float x, float y) {
  return {x, y};
}

}  // namespace rooms_test
