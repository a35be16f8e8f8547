// SPDX-License-Identifier: MIT
// The state a dressing room changes in its nodes (place, scale, visibility, opacity, picture, menu
// enabling), taken once and put back whole: the room as it opened, for a replay to start from.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tarnix/geometry.h"
#include "tarnix/node.h"

namespace dressup {

class NodeSnapshot {
 public:
  // Every node under `root` (not `root` itself) as it stands now.
  void take(const tarnix::Node& root);
  // Puts every node taken back as it was; nodes are never removed while a room lives.
  void restore() const;
  bool empty() const { return states_.empty(); }

 private:
  struct State {
    tarnix::Node* node = nullptr;
    tarnix::Vec2 position;
    float scale_x = 1, scale_y = 1;
    bool visible = true;
    std::uint8_t opacity = 255;
    bool is_sprite = false;
    std::string image;  // sprites: the picture's name ("" for none)
    int enabled = -1;   // menus and items: 0 or 1; -1 for other nodes
  };
  void add(tarnix::Node& node);
  std::vector<State> states_;
};

}  // namespace dressup
