// SPDX-License-Identifier: MIT
// Where the hosts' badges of the dressing rooms go: the camera badge, the extras (undo, start over,
// surprise me, save the look) and the saved looks' portraits. All sit left of x = 480 and below
// the top menu in design space, where no room has a button, thumbnail, strip or panel in either
// view with any panel open (the badge tests walk the rooms to hold that); each is at least
// 104 design units across, 48 CSS pixels on a 360-pixel-wide phone.
#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include "game/game_session.h"
#include "host/driver/photo.h"
#include "tarnix/geometry.h"

namespace driver {

enum class RoomBadge { Undo, StartOver, Surprise, SaveLook };
inline constexpr std::size_t kRoomBadgeCount = 4;

// Design space (768 x 1024, origin bottom left, y up), clear of the bottom edge by more than 2 %
// of the height. Undo, start over and surprise in a row right of the camera; the heart above the
// camera; the portraits in a column above the heart.
inline constexpr std::array<tarnix::Rect, kRoomBadgeCount> kRoomBadgeDesignRects = {{
    {{128.0f, 24.0f}, {104.0f, 104.0f}},
    {{240.0f, 24.0f}, {104.0f, 104.0f}},
    {{352.0f, 24.0f}, {104.0f, 104.0f}},
    {{16.0f, 112.0f}, {104.0f, 104.0f}},
}};
constexpr tarnix::Rect look_portrait_design_rect(std::size_t index) {
  return {{16.0f, 232.0f + 112.0f * static_cast<float>(index)}, {104.0f, 104.0f}};
}

// A design rectangle as the room's layer maps it now, in the session's frame pixels
// (GameSession::room_rect_in_view). Nothing while no dressing room runs on its own.
std::optional<PixelRect> room_rect_in_view(const game::GameSession& session,
                                           const tarnix::Rect& design);
std::optional<PixelRect> room_badge_in_view(const game::GameSession& session, RoomBadge badge);
std::optional<PixelRect> look_portrait_in_view(const game::GameSession& session, std::size_t index);

}  // namespace driver
