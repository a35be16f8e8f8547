// SPDX-License-Identifier: MIT
// When the game must be told again how much height the banner leaves it. Every new screen starts
// unsqueezed, so after each screen view the game is told once more, as soon as the new screen runs
// on its own (its transition over).
#pragma once

namespace wardrova::desktop {

class BannerSqueeze {
 public:
  // A screen view arrived while `running` (the scene on show, never dereferenced) was running.
  void screen_requested(const void* running);
  // Called after each frame; true once per request, when a scene other than the one running at the
  // request runs and no transition is under way.
  bool due(const void* running, bool in_transition);

 private:
  bool wanted_ = false;
  // The scene running at the request: it was alive then, so the new screen's scene has another
  // address whatever happened to it since.
  const void* old_scene_ = nullptr;
};

}  // namespace wardrova::desktop
