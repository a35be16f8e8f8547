// SPDX-License-Identifier: MIT
// The badges' boxes through the room layer's transform, as the camera badge's.
#include "host/driver/room_badges.h"

namespace driver {

// Only the layout changes: the box must already be in frame pixels, origin top left.
PixelRect pixel_rect(const tarnix::Rect& box) {
  return {box.origin.x, box.origin.y, box.size.width, box.size.height};
}

std::optional<PixelRect> room_rect_in_view(const game::GameSession& session,
                                           const tarnix::Rect& design) {
  const std::optional<tarnix::Rect> box = session.room_rect_in_view(design);
  if (!box) return std::nullopt;
  return pixel_rect(*box);
}

std::optional<PixelRect> room_badge_in_view(const game::GameSession& session, RoomBadge badge) {
  // The enumerator's value is the index, so RoomBadge and the array must keep the same order:
  // SaveLook is 3, the rectangle at (16, 112).
  return room_rect_in_view(session, kRoomBadgeDesignRects[static_cast<std::size_t>(badge)]);
}

std::optional<PixelRect> look_portrait_in_view(const game::GameSession& session,
                                               std::size_t index) {
  // The rectangle is computed, with no upper limit on index: 2 gives y = 232 + 224 = 456.
  return room_rect_in_view(session, look_portrait_design_rect(index));
}

}  // namespace driver
