// SPDX-License-Identifier: MIT
// A depth-first walk in the nodes' draw order; a menu item counts as one node.
#include "game/scene_lookup.h"

#include "tarnix/menu.h"
#include "tarnix/sprite.h"

namespace game {
namespace {

void collect_by_image(tarnix::Node& node, std::string_view image, std::vector<tarnix::Node*>& out) {
  // An item's own sprites are how it draws its image, not nodes of their own.
  if (auto* item = dynamic_cast<tarnix::MenuItemImage*>(&node)) {
    if (item->normal_image_name() == image) out.push_back(item);
    return;
  }
  if (auto* sprite = dynamic_cast<tarnix::Sprite*>(&node);
      sprite && sprite->image_name() == image) {
    out.push_back(sprite);
  }
  for (tarnix::Node* child : node.children()) collect_by_image(*child, image, out);
}

}  // namespace

std::vector<tarnix::Node*> find_by_image(tarnix::Node* root, std::string_view image) {
  std::vector<tarnix::Node*> out;
  if (root != nullptr) collect_by_image(*root, image, out);
  return out;
}

tarnix::Rect world_box(const tarnix::Node& node) {
  return node.node_to_world_transform().apply(tarnix::Rect{{0.0f, 0.0f}, node.content_size()});
}

}  // namespace game
