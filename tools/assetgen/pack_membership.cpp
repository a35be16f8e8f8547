// SPDX-License-Identifier: MIT
// A file with exactly one user that is a room goes in one of that room's packs: the opening one
// when the room loads it on entry, else its panel's pack when one panel alone needs it.
#include "tools/assetgen/pack_membership.h"

namespace assetgen {

std::string pack_of(const std::string& name, Users users, Users openers, std::string_view panel) {
  for (const char* splash : kSplashPictures)
    if (name == splash) return "splash";
  for (int level = 1; level <= dressup::kPrincessCount; ++level) {
    if (users != room_user(level)) continue;
    const std::string room = dressup::princess(level).pack;
    if ((openers & room_user(level)) != 0) return room;
    return room + "-" + (panel.empty() ? std::string("rest") : std::string(panel));
  }
  return "front";
}

}  // namespace assetgen
