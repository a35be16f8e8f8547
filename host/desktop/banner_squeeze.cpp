// SPDX-License-Identifier: MIT
// Requests made while one is waiting keep the first old scene: the screen that finally runs is new
// to both.
#include "banner_squeeze.h"

namespace wardrova::desktop {

void BannerSqueeze::screen_requested(const void* running) {
  if (wanted_) return;
  wanted_ = true;
  old_scene_ = running;
}

bool BannerSqueeze::due(const void* running, bool in_transition) {
  if (!wanted_ || in_transition || running == nullptr || running == old_scene_) return false;
  wanted_ = false;
  return true;
}

}  // namespace wardrova::desktop
