// SPDX-License-Identifier: MIT
// A file with exactly one user that is a room goes in one of that room's packs: the opening one
// when the room loads it on entry.
#include "tools/assetgen/pack_membership.h"

namespace assetgen {

std::string pack_of(const std::string& name, Users users, Users openers) {
  for (const char* splash : kSplashPictures)
    if (name == splash) return "splash";
  for (int level = 1; level <= 6; ++level) {
    if (users != room_user(level)) continue;
    const std::string room = "room" + std::to_string(level);
    return (openers & room_user(level)) != 0 ? room : room + "-rest";
  }
  return "front";
}

}  // namespace assetgen
