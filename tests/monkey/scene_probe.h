// SPDX-License-Identifier: MIT
// What the monkey reads from the running scene graph: what a player could aim at, which of a
// room's thumbnails stand inside the window, and how many nodes a screen holds. Read only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "dressup/dressup_room.h"
#include "tarnix/geometry.h"
#include "tarnix/node.h"

namespace driver {
class GameRunner;
}

namespace monkey {

// The window in design (world) space.
inline constexpr tarnix::Rect kWindow{{0.0f, 0.0f}, {768.0f, 1024.0f}};

// The part of the node's world box inside the window; nothing when no area of it is inside.
std::optional<tarnix::Rect> part_on_screen(const tarnix::Node& node);
// The node and every ancestor are visible.
bool shown(const tarnix::Node& node);
std::size_t subtree_size(const tarnix::Node& node);

enum class TargetKind { Item, Thumbnail, Sprite };

struct Target {
  TargetKind kind;
  tarnix::Rect box;   // on-screen part, design space
  std::string image;  // the item's normal image or the sprite's texture
};

// Enabled items of enabled menus that are shown and partly inside the window; a room's thumbnails
// inside the window; other sprites smaller than a third of the window (the splash's play button,
// the princess). Empty while a transition runs.
std::vector<Target> targets(const driver::GameRunner& runner);

// The running dressing room, or null (also during transitions).
dressup::DressupRoom* running_room(const driver::GameRunner& runner);

// Whether a node of a screen (a child of its layer) stands, at least partly, inside the window of
// the layer's own space, so that a squeeze of the scene changes nothing: a visible sprite by its
// box, a menu (or a sprite whose picture did not load) by its position.
bool in_window(const tarnix::Node& node);

// The groups of a room's thumbnails that have one in the window: category names, a none thumbnail
// counted with the category whose panel shows it ("unused none thumbnail" for the third one of
// levels 1-4).
std::vector<std::string> thumbnail_groups_in_window(const dressup::DressupRoom& room);

}  // namespace monkey
