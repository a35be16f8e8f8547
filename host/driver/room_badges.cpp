// SPDX-License-Identifier: MIT
// The badges' boxes through the room layer's transform, as the camera badge's.
#include "host/driver/room_badges.h"

#include <algorithm>

#include "app/design_space.h"
#include "host/driver/game_runner.h"

namespace driver {

std::optional<PixelRect> room_rect_in_view(const GameRunner& runner, const tarnix::Rect& design) {
  const tarnix::Layer* room = runner.screen();
  if (room == nullptr || dressing_room_princess(room->name()) == 0) return std::nullopt;
  const tarnix::Rect world = room->node_to_world_transform().apply(design);
  const tarnix::Vec2 top_left = runner.design_to_view({world.min_x(), world.max_y()});
  const tarnix::Vec2 bottom_right = runner.design_to_view({world.max_x(), world.min_y()});
  const float w = bottom_right.x - top_left.x;
  const float h = bottom_right.y - top_left.y;
  const float side = std::min(w, h);
  if (!(side > 0.0f)) return std::nullopt;
  constexpr float kMidX = kDesignWidth / 2.0f;
  constexpr float kMidY = kDesignHeight / 2.0f;
  const float cx = design.min_x() + design.size.width / 2.0f;
  const float cy = design.min_y() + design.size.height / 2.0f;
  const float x = cx < kMidX ? top_left.x : bottom_right.x - side;
  const float y = cy < kMidY ? bottom_right.y - side : top_left.y;
  return PixelRect{x, y, side, side};
}

std::optional<PixelRect> room_badge_in_view(const GameRunner& runner, RoomBadge badge) {
  return room_rect_in_view(runner, kRoomBadgeDesignRects[static_cast<std::size_t>(badge)]);
}

std::optional<PixelRect> look_portrait_in_view(const GameRunner& runner, std::size_t index) {
  return room_rect_in_view(runner, look_portrait_design_rect(index));
}

}  // namespace driver
