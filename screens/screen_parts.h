// Small pieces the front screens build with: design points in window units, sprites, rings.
// Design points are written for 768 x 1024 and scaled by the window size read at construction.
#pragma once

#include <string_view>

#include "tarnix/actions.h"
#include "tarnix/geometry.h"
#include "tarnix/sprite.h"

// (x * W / 768, y * H / 1024) for a window of W x H.
inline tarnix::Vec2 window_point(tarnix::Size window, tarnix::Vec2 design) {
  return {window.width / 768.0f * design.x, window.height / 1024.0f * design.y};
}

// A turn by `degrees` every `seconds`, for ever.
inline tarnix::Action* turn_for_ever(float seconds, float degrees) {
  return tarnix::RepeatForever::create(tarnix::RotateBy::create(seconds, degrees));
}

// A sprite of `image` at `place` with the axis scale, added to `parent` at `z`.
inline tarnix::Sprite* add_sprite(tarnix::Node& parent, std::string_view image, tarnix::Vec2 place,
                                  tarnix::Vec2 scale, int z = 0) {
  tarnix::Sprite* sprite = tarnix::Sprite::create(image);
  sprite->set_position(place);
  sprite->set_scale(scale.x, scale.y);
  parent.add_child(sprite, z);
  return sprite;
}
