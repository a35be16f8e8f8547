// SPDX-License-Identifier: MIT
// Which web pack each file of the resources travels in. A room's pack holds only what that room
// alone can ever load; the front pack holds the rest, so front plus princess N's pack is all her
// dressing room needs.
#pragma once

#include <string>

#include "tools/assetgen/frame_table.h"

namespace assetgen {

// Who can load a file: bit 0 the front screens (splash, main menu, carousel), bit N room N.
using Users = unsigned;
inline constexpr Users kFrontScreens = 1u;
constexpr Users room_user(int level) {
  return 1u << level;
}

// A frame piece's users: the front screens for their own pieces, the carousel's cards and every
// sound (any screen plays them); a room for its pieces, with the front screens when they borrow
// one.
constexpr Users users_of(const FrameAsset& f) {
  if (f.level == 0 || f.kind == FrameKind::Card || f.kind == FrameKind::Sound) return kFrontScreens;
  return room_user(f.level) | (f.front_too ? kFrontScreens : 0u);
}

// "roomN" when room N is the only user, else "front".
std::string pack_of(Users users);

}  // namespace assetgen
