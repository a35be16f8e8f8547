// SPDX-License-Identifier: MIT
// The walk that puts arrived pictures on: an image item takes its own two images itself (its size
// follows the normal one), every other waiting sprite is asked once, the walk goes on below, and a
// menu whose items changed size is aligned again.
#include "tarnix/arrived_pictures.h"

#include "tarnix/menu.h"
#include "tarnix/node.h"
#include "tarnix/sprite.h"

namespace tarnix {

int put_on_arrived_pictures(Node& root) {
  int taken = 0;
  auto* item = dynamic_cast<MenuItemImage*>(&root);
  if (item != nullptr) {
    if (item->take_arrived_pictures()) ++taken;
  } else if (auto* sprite = dynamic_cast<Sprite*>(&root)) {
    if (sprite->take_arrived_picture()) ++taken;
  }
  for (Node* child : root.children()) {
    const bool own_image =
        item != nullptr && (child == item->normal_sprite() || child == item->selected_sprite());
    if (!own_image) taken += put_on_arrived_pictures(*child);
  }
  // A menu laid out by its items' sizes is laid out again with the sizes they have now.
  if (auto* menu = dynamic_cast<Menu*>(&root); menu != nullptr && taken > 0) menu->align_again();
  return taken;
}

}  // namespace tarnix
