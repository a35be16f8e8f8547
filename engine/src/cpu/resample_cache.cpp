// SPDX-License-Identifier: MIT
// Resampled sprites by key; an entry lives while its sprite is drawn every frame, within a budget.
#include "resample_cache.h"

namespace tarnix::detail {

Resampled& ResampleCache::use(const ResampleKey& key, bool& fresh) {
  auto [it, inserted] = entries_.try_emplace(key);
  fresh = inserted;
  it->second.last_frame = frame_;
  return it->second;
}

void ResampleCache::keep(const ResampleKey& key) {
  if (auto it = entries_.find(key); it != entries_.end()) it->second.last_frame = frame_;
}

void ResampleCache::end_frame() {
  std::erase_if(entries_, [&](const auto& entry) {
    if (entry.second.last_frame == frame_) return false;
    bytes_ -= entry.second.pixels.size();
    return true;
  });
  ++frame_;
}

void ResampleCache::clear() {
  entries_.clear();
  bytes_ = 0;
}

}  // namespace tarnix::detail
