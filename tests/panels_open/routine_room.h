// SPDX-License-Identifier: MIT
// Real dressing rooms built by the shared room fixture (tests/support/room_fixture.h) on the design
// window (768 × 1024) or on larger ones with no design resolution, and a before/after record of
// every node they keep.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "dressup/category.h"
#include "dressup/dressup_room.h"
#include "dressup/panel_layout.h"
#include "dressup/room_nodes.h"
#include "dressup/rooms.h"
#include "tarnix/engine.h"
#include "tarnix/scene.h"
#include "tests/support/room_fixture.h"

namespace panels_open_test {

using dressup::Category;
using enum dressup::Category;

// A point as written in a layout: each axis a design coordinate (scaled with the window) or a
// window coordinate (used as it stands).
struct Pos {
  float x = 0.0f;
  float y = 0.0f;
  bool design_x = true;
  bool design_y = true;
};
constexpr Pos D(float x, float y) {
  return {x, y, true, true};
}
constexpr Pos P(float x, float y) {
  return {x, y, false, false};
}  // parking, never scaled
// A layout place (design or window units on each axis).
constexpr Pos pos(dressup::panels::Place p) {
  using dressup::panels::Units;
  return {p.x, p.y, p.x_units == Units::Design, p.y_units == Units::Design};
}

// The windows a room is built on. Without a design resolution the director reports the frame size,
// so a design point lands at (x · W / 768, y · H / 1024): twice its value on the large window, y
// twice on the tall one, whose width alone is the design width.
struct Window {
  const char* name;
  float w, h;
  bool design_resolution;
  float fx, fy;  // W / 768, H / 1024
  bool exact() const { return w == 768.0f && h == 1024.0f; }
};
inline constexpr Window kDesignWindow{"design", 768.0f, 1024.0f, true, 1.0f, 1.0f};
inline constexpr Window kLargeWindow{"large", 1536.0f, 2048.0f, false, 2.0f, 2.0f};
inline constexpr Window kTallWindow{"tall", 768.0f, 2048.0f, false, 1.0f, 2.0f};
inline std::ostream& operator<<(std::ostream& os, const Window& w) {
  return os << w.name;
}

inline tarnix::Vec2 at(Pos p, const Window& w) {
  return {p.design_x ? p.x * w.fx : p.x, p.design_y ? p.y * w.fy : p.y};
}
inline bool outside(tarnix::Vec2 p, const Window& w) {
  return p.x < 0.0f || p.y < 0.0f || p.x > w.w || p.y > w.h;
}

// What one node looks like: where it stands, its scale and whether it is drawn.
struct NodeState {
  tarnix::Vec2 position;
  float scale_x = 0.0f;
  float scale_y = 0.0f;
  bool visible = true;
};

// Every node the room keeps, with a readable name for failure messages.
struct NamedNode {
  std::string name;
  const tarnix::Node* node;
};
std::vector<NamedNode> all_nodes(const dressup::RoomNodes& n);
std::map<const tarnix::Node*, NodeState> snapshot(const dressup::RoomNodes& n);

// What a handler should leave a node as; unset parts must be as they were before it ran.
struct Want {
  std::optional<tarnix::Vec2> position;
  std::optional<float> scale_x;
  std::optional<float> scale_y;
};

class RoutineRoomTest : public test_support::RoomFixture {
 protected:
  // Builds princess `level`'s room on `window` and runs its scene; wrap in ASSERT_NO_FATAL_FAILURE.
  void build(int level, const Window& window);
  dressup::DressupRoom& room() { return *room_; }
  dressup::RoomNodes& nodes() { return room_->nodes(); }
  const Window& window() const { return window_; }

  // The full view button, as the player presses it: view mode 2.
  void show_full_view();
  // The category button of `c`, as the menu runs it (level2's skin colour: its bare handler).
  void open(Category c);
  void close();

  tarnix::Sprite* thumbnail(Category c, int k) {
    return nodes().thumbnails[dressup::index_of(c)][static_cast<std::size_t>(k - 1)];
  }
  int thumbnail_count(Category c) {
    return static_cast<int>(nodes().thumbnails[dressup::index_of(c)].size());
  }

  // Expectations, checked by check_against().
  void want_at(const tarnix::Node* node, Pos p) { wants_[node].position = at(p, window_); }
  void want_at(const tarnix::Node* node, dressup::panels::Place p) { want_at(node, pos(p)); }
  void want_scale(const tarnix::Node* node, float sx, float sy) {
    wants_[node].scale_x = sx;
    wants_[node].scale_y = sy;
  }
  void want_scale(const tarnix::Node* node, float s) { want_scale(node, s, s); }
  void want_thumbnails_at(Category c, int first, int last, dressup::panels::Place p) {
    want_thumbnails_at(c, first, last, pos(p));
  }
  void want_thumbnails_at(Category c, int first, int last, Pos p) {
    for (int k = first; k <= last; ++k) want_at(thumbnail(c, k), p);
  }
  // Every node with a want is as wanted; every other node is exactly as in `before`.
  void check_against(const std::map<const tarnix::Node*, NodeState>& before);

 private:
  dressup::DressupRoom* room_ = nullptr;
  Window window_ = kDesignWindow;
  std::map<const tarnix::Node*, Want> wants_;
};

}  // namespace panels_open_test
