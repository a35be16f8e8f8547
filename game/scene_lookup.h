// SPDX-License-Identifier: MIT
// Finding a scene's nodes by the picture they show, and a node's box in world design space: how
// the hosts and the tests find a button without knowing the screen's classes.
#pragma once

#include <string_view>
#include <vector>

#include "tarnix/geometry.h"
#include "tarnix/node.h"

namespace game {

// Nodes under `root` showing `image` (a sprite's texture or an item's normal image, not the item's
// own sprites), depth-first in draw order; none for a null root.
std::vector<tarnix::Node*> find_by_image(tarnix::Node* root, std::string_view image);
// A node's box in world design space.
tarnix::Rect world_box(const tarnix::Node& node);

}  // namespace game
