// SPDX-License-Identifier: MIT
// Damage between two display lists. A pixel outside every damaged box is touched by the same items,
// looking the same, in the same order, in both lists, so it keeps its value: items in the common
// head and tail are the same items; in between, every item that differs has both its boxes damaged.
#include "display_list.h"

#include <algorithm>

namespace tarnix::detail {

void Damage::add(PixelBox box) {
  box = box.intersect(frame_);
  if (box.empty()) return;
  // Merging may make the box meet others it did not meet before: go round until it meets none.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = boxes_.begin(); it != boxes_.end(); ++it) {
      if (it->intersect(box).empty()) continue;
      box = box.unite(*it);
      boxes_.erase(it);
      merged = true;
      break;
    }
  }
  boxes_.push_back(box);
  if (boxes_.size() > kMaxBoxes) {
    PixelBox all;
    for (const PixelBox& b : boxes_) all = all.unite(b);
    boxes_.assign(1, all);
  }
}

std::int64_t Damage::area() const {
  std::int64_t sum = 0;
  for (const PixelBox& b : boxes_) sum += b.area();
  return sum;
}

void add_differences(const DisplayList& before, const DisplayList& after, Damage& damage) {
  if (before.clear != after.clear || before.clear_colour != after.clear_colour) {
    damage.add_all();
    return;
  }
  const std::vector<DrawItem>& a = before.items;
  const std::vector<DrawItem>& b = after.items;
  const std::size_t shorter = std::min(a.size(), b.size());
  std::size_t head = 0;
  while (head < shorter && a[head].same_look(b[head])) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head && a[a.size() - 1 - tail].same_look(b[b.size() - 1 - tail])) ++tail;
  if (a.size() == b.size()) {
    for (std::size_t i = head; i + tail < a.size(); ++i) {
      if (a[i].same_look(b[i])) continue;
      damage.add(a[i].bounds);
      damage.add(b[i].bounds);
    }
    return;
  }
  for (std::size_t i = head; i + tail < a.size(); ++i) damage.add(a[i].bounds);
  for (std::size_t i = head; i + tail < b.size(); ++i) damage.add(b[i].bounds);
}

}  // namespace tarnix::detail
