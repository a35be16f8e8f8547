// SPDX-License-Identifier: MIT
// The screen base's shared steps. The axis scale is (1, 1) in practice: the design resolution makes
// the director report the design size on every device.
#include "app/screen.h"

#include "app/design_space.h"
#include "tarnix/engine.h"
#include "tarnix/log.h"

namespace {

constexpr float kBackKeyDelay = 1.0f;

}  // namespace

void Screen::setkey_back_enable() {
  set_keypad_enabled(true);
}

void Screen::read_window() {
  const tarnix::Size window = tarnix::engine().director().window_size();
  W = window.width;
  H = window.height;
  // Until this has run, W, H and both scales are 0, so add_sprite would scale its sprites to
  // nothing and window_point would return the origin.
  scaleX = W / kDesignWidth;
  scaleY = H / kDesignHeight;
}

void Screen::begin_build() {
  tarnix::engine().audio().stop_all_effects();
  read_window();
}

void Screen::hold_back_key() {
  set_keypad_enabled(false);
  // Undoes the refusal above; without it the screen would go on ignoring the back key.
  schedule_once("setkey_back_enable", kBackKeyDelay, [this] { setkey_back_enable(); });
}

std::optional<tarnix::Vec2> Screen::log_touch_began(const tarnix::TouchSet& touches,
                                                    TouchSpace space) {
  tarnix::log("touch here");
  // Returns before front(), which is undefined on an empty set; "touch here" has been logged by
  // then.
  if (touches.empty()) return std::nullopt;
  tarnix::Vec2 p = tarnix::engine().director().convert_to_gl(touches.front().location_in_view);
  // convert_to_gl has already given the world point; only layer space needs this second step.
  if (space == TouchSpace::Layer) p = convert_to_node_space(p);
  tarnix::logf(" x=%0.2f", p.x);
  tarnix::logf(" y=%0.2f", p.y);
  return p;
}

tarnix::Vec2 Screen::window_point(tarnix::Vec2 design) const {
  // In a 1536 × 2048 window, the design point (384, 512) becomes (768, 1024).
  return {W / kDesignWidth * design.x, H / kDesignHeight * design.y};
}

tarnix::Sprite* Screen::add_sprite(std::string_view image, tarnix::Vec2 place, int z) {
  tarnix::Sprite* sprite = tarnix::Sprite::create(image);
  // `place` is used unscaled, so a caller holding design coordinates passes them through
  // window_point first.
  sprite->set_position(place);
  sprite->set_scale(scaleX, scaleY);
  add_child(sprite, z);
  return sprite;
}
