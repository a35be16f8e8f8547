// SPDX-License-Identifier: MIT
// Taking and restoring a room's node states; pictures are put back through the texture cache.
#include "dressup/node_snapshot.h"

#include "tarnix/engine.h"
#include "tarnix/menu.h"
#include "tarnix/sprite.h"

namespace dressup {

// Flattens the tree under a root into a list of records, then writes the saved values back to the
// same nodes. take() drops any earlier list, and add() recurses depth first, so a parent's record
// precedes its children's. The records hold raw pointers, so restore() needs every recorded node
// still alive; nodes added since are left alone.
void NodeSnapshot::take(const tarnix::Node& root) {
  states_.clear();
  for (tarnix::Node* child : root.children()) add(*child);
}

void NodeSnapshot::add(tarnix::Node& node) {
  State s;
  s.node = &node;
  s.position = node.position();
  s.scale_x = node.scale_x();
  s.scale_y = node.scale_y();
  s.visible = node.visible();
  s.opacity = node.opacity();
  if (const auto* sprite = dynamic_cast<const tarnix::Sprite*>(&node)) {
    s.is_sprite = true;
    s.image = sprite->image_name();
  }
  if (const auto* menu = dynamic_cast<const tarnix::Menu*>(&node)) s.enabled = menu->enabled();
  if (const auto* item = dynamic_cast<const tarnix::MenuItem*>(&node)) s.enabled = item->enabled();
  states_.push_back(std::move(s));
  for (tarnix::Node* child : node.children()) add(*child);
}

void NodeSnapshot::restore() const {
  for (const State& s : states_) {
    tarnix::Node& n = *s.node;
    if (n.position() != s.position) n.set_position(s.position);
    if (n.scale_x() != s.scale_x || n.scale_y() != s.scale_y) n.set_scale(s.scale_x, s.scale_y);
    if (n.visible() != s.visible) n.set_visible(s.visible);
    if (n.opacity() != s.opacity) n.set_opacity(s.opacity);
    if (s.is_sprite) {
      // No runtime check is needed: is_sprite was set by a successful dynamic_cast on this same
      // node.
      auto& sprite = static_cast<tarnix::Sprite&>(n);
      if (sprite.image_name() != s.image) {
        // An empty name means no picture was set, so the texture is cleared without asking the
        // cache.
        sprite.set_texture(s.image.empty() ? nullptr
                                           : tarnix::engine().texture_cache().add_image(s.image));
      }
    }
    if (s.enabled < 0) continue;
    if (auto* menu = dynamic_cast<tarnix::Menu*>(&n)) menu->set_enabled(s.enabled == 1);
    if (auto* item = dynamic_cast<tarnix::MenuItem*>(&n)) item->set_enabled(s.enabled == 1);
  }
}

}  // namespace dressup
