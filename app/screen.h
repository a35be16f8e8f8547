// SPDX-License-Identifier: MIT
// The base of every screen layer (splash, main menu, carousel, dressing rooms): the window it is
// built for, the axis scale, the back-key delay and the touch log line they all share. A screen
// reads the window once, while it is built, and lays out from that.
#pragma once

#include <optional>
#include <string_view>

#include "tarnix/geometry.h"
#include "tarnix/layer.h"
#include "tarnix/sprite.h"
#include "tarnix/touch.h"

class Screen : public tarnix::Layer {
 public:
  // The back key is refused while a screen is built; this takes it again.
  void setkey_back_enable();

 protected:
  // Where a touch's point is given: the layer's own space, or world space.
  enum class TouchSpace { Layer, World };

  // Reads the window size the director reports and sets the axis scale W / 768, H / 1024.
  void read_window();
  // How every screen but the splash starts, before its layer is initialised: every sound effect
  // stopped, then the window read.
  void begin_build();
  // Refuses the back key now and schedules "setkey_back_enable" 1.0 s later.
  void hold_back_key();
  // Logs "touch here" and the first touch's point (" x=%0.2f", " y=%0.2f"), as every screen but
  // the splash does when a touch begins; the point, or nothing for an empty set.
  std::optional<tarnix::Vec2> log_touch_began(const tarnix::TouchSet& touches, TouchSpace space);

  // A design point in window units: (x * W / 768, y * H / 1024).
  tarnix::Vec2 window_point(tarnix::Vec2 design) const;
  // A sprite of `image` at `place` (window units) with the axis scale, added at `z`.
  tarnix::Sprite* add_sprite(std::string_view image, tarnix::Vec2 place, int z = 0);

  float W = 0.0f, H = 0.0f;
  float scaleX = 0.0f, scaleY = 0.0f;
};
