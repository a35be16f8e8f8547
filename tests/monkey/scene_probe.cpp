// SPDX-License-Identifier: MIT
// Scene-graph reading for the monkey. World space is design space (the director's exact fit), so
// every box here is compared with the 768 x 1024 window directly.
#include "tests/monkey/scene_probe.h"

#include <algorithm>

#include "host/driver/game_runner.h"
#include "tarnix/menu.h"
#include "tarnix/scene.h"
#include "tarnix/sprite.h"

namespace monkey {
namespace {

// A third of the window is 768 * 1024 / 3 = 262144. The area tested against it is the clipped
// on-screen part, so a big sprite that mostly hangs outside can still become a target.
constexpr float kSmallSpriteArea = kWindow.size.width * kWindow.size.height / 3.0f;
// Boxes thinner than this are not worth aiming at.
constexpr float kMinSide = 2.0f;

// The none thumbnails' owners: necklace, earring, and the third one's per level.
std::string none_group(int level, std::size_t which) {
  // `which` is the position in the room's none_thumbnails; the level matters only from the third
  // one on.
  if (which == 0) return std::string(dressup::category_name(dressup::Category::Necklace));
  if (which == 1) return std::string(dressup::category_name(dressup::Category::Earring));
  if (level == 5) return std::string(dressup::category_name(dressup::Category::Bracelet));
  if (level == 6) return std::string(dressup::category_name(dressup::Category::Sweater));
  return "unused none thumbnail";
}

// The walk starts at the parent, so an item does not count as inside itself; an item at any height
// above does.
bool inside_item(const tarnix::Node& node) {
  for (const tarnix::Node* p = node.parent(); p != nullptr; p = p->parent()) {
    if (dynamic_cast<const tarnix::MenuItem*>(p) != nullptr) return true;
  }
  return false;
}

// Depth first, parents before children. An invisible node ends the walk for its whole subtree, so
// whatever reaches `out` has visible ancestors up to the starting node.
void collect(const tarnix::Node& node, const std::vector<const tarnix::Node*>& thumbnails,
             std::vector<Target>& out) {
  if (!node.visible()) return;
  if (const auto* item = dynamic_cast<const tarnix::MenuItem*>(&node)) {
    // Only the direct parent is looked at: an item under any other kind of node gives no target.
    const auto* menu = dynamic_cast<const tarnix::Menu*>(item->parent());
    if (menu != nullptr && menu->enabled() && item->enabled()) {
      if (auto box = part_on_screen(*item)) {
        // Other kinds of item are still targets, with an empty image name.
        const auto* image = dynamic_cast<const tarnix::MenuItemImage*>(item);
        out.push_back({TargetKind::Item, *box, image ? image->normal_image_name() : ""});
      }
    }
    return;  // an item's own sprites are how it draws
  }
  const auto* sprite = dynamic_cast<const tarnix::Sprite*>(&node);
  if (sprite != nullptr && !inside_item(node)) {
    if (auto box = part_on_screen(node)) {
      // Matched by node address, not by picture, and tested before the size, so a thumbnail is a
      // target however large it is.
      const bool thumbnail =
          std::find(thumbnails.begin(), thumbnails.end(), &node) != thumbnails.end();
      if (thumbnail) {
        out.push_back({TargetKind::Thumbnail, *box, sprite->image_name()});
      } else if (box->size.width * box->size.height < kSmallSpriteArea) {
        out.push_back({TargetKind::Sprite, *box, sprite->image_name()});
      }
    }
  }
  // Reached also when the sprite itself was too large or off screen, since its children may still
  // be targets.
  for (const tarnix::Node* child : node.children()) collect(*child, thumbnails, out);
}

}  // namespace

std::optional<tarnix::Rect> part_on_screen(const tarnix::Node& node) {
  const tarnix::Rect box = driver::GameRunner::world_box(node);
  // The box value stands first in each max and min because these return their first argument when
  // a comparison with NaN fails; swapped, the window edge would hide the NaN from the test below.
  // Example: x -20..100, y 1000..1100 is cut to 0..100 and 1000..1024, a part of 100 x 24.
  const float x0 = std::max(box.min_x(), kWindow.min_x());
  const float y0 = std::max(box.min_y(), kWindow.min_y());
  const float x1 = std::min(box.max_x(), kWindow.max_x());
  const float y1 = std::min(box.max_y(), kWindow.max_y());
  // Written so that NaN boxes count as off screen.
  if (!(x1 - x0 >= kMinSide) || !(y1 - y0 >= kMinSide)) return std::nullopt;
  return tarnix::Rect{{x0, y0}, {x1 - x0, y1 - y0}};
}

bool shown(const tarnix::Node& node) {
  for (const tarnix::Node* n = &node; n != nullptr; n = n->parent()) {
    if (!n->visible()) return false;
  }
  return true;
}

// Counts the node itself, so a leaf gives 1; invisible nodes count too.
std::size_t subtree_size(const tarnix::Node& node) {
  std::size_t n = 1;
  for (const tarnix::Node* child : node.children()) n += subtree_size(*child);
  return n;
}

std::vector<Target> targets(const driver::GameRunner& runner) {
  std::vector<Target> out;
  tarnix::Scene* scene = runner.running_scene();
  if (scene == nullptr || scene->is_transition()) return out;
  std::vector<const tarnix::Node*> thumbnails;
  if (const dressup::DressupRoom* room = running_room(runner)) {
    for (const auto& group : room->nodes().thumbnails) {
      thumbnails.insert(thumbnails.end(), group.begin(), group.end());
    }
    // A null entry would do no harm here, as collect only compares these pointers with addresses
    // of real nodes.
    for (const tarnix::Sprite* none : room->nodes().none_thumbnails) thumbnails.push_back(none);
  }
  collect(*scene, thumbnails, out);
  return out;
}

dressup::DressupRoom* running_room(const driver::GameRunner& runner) {
  // The cast gives null both for no screen and for a screen of another kind.
  return dynamic_cast<dressup::DressupRoom*>(runner.screen());
}

bool in_window(const tarnix::Node& node) {
  const tarnix::Rect box = node.bounding_box();
  // Negated so that a NaN size counts as empty and falls back to the position.
  const bool empty = !(box.size.width > 0.0f && box.size.height > 0.0f);
  // Menus span the window whatever their position, and a sprite whose picture did not load has
  // no box: both stand where their position puts them.
  if (empty || dynamic_cast<const tarnix::Menu*>(&node) != nullptr) {
    const tarnix::Vec2 p = node.position();
    // Edges are included here: a position at x = 768 is inside. Only the node's own visible flag
    // is asked, not its ancestors'.
    return node.visible() && p.x >= kWindow.min_x() && p.x <= kWindow.max_x() &&
           p.y >= kWindow.min_y() && p.y <= kWindow.max_y();
  }
  // Strict, unlike the position test: a box that starts at x = 768 only touches the window and is
  // outside, while the thinnest overlap is enough.
  return node.visible() && box.max_x() > kWindow.min_x() && box.min_x() < kWindow.max_x() &&
         box.max_y() > kWindow.min_y() && box.min_y() < kWindow.max_y();
}

std::vector<std::string> thumbnail_groups_in_window(const dressup::DressupRoom& room) {
  std::vector<std::string> groups;
  const auto showing = [](const tarnix::Sprite* s) { return s != nullptr && in_window(*s); };
  for (std::size_t c = 0; c < dressup::kCategoryCount; ++c) {
    const auto& group = room.nodes().thumbnails[c];
    // One showing thumbnail is enough, and each category is visited once, so no name repeats in
    // this loop.
    if (std::any_of(group.begin(), group.end(), showing)) {
      groups.emplace_back(dressup::kCategoryNames[c]);
    }
  }
  const auto& nones = room.nodes().none_thumbnails;
  for (std::size_t i = 0; i < nones.size(); ++i) {
    if (!showing(nones[i])) continue;
    std::string group = none_group(room.level(), i);
    // A none thumbnail often shares its panel with ordinary ones: on level 5 the third adds the
    // bracelet name only if no bracelet thumbnail has already done so.
    if (std::find(groups.begin(), groups.end(), group) == groups.end()) groups.push_back(group);
  }
  return groups;
}

}  // namespace monkey
