// SPDX-License-Identifier: MIT
// A file with exactly one user that is a room goes in that room's pack.
#include "tools/assetgen/pack_membership.h"

namespace assetgen {

std::string pack_of(Users users) {
  for (int level = 1; level <= 6; ++level)
    if (users == room_user(level)) return "room" + std::to_string(level);
  return "front";
}

}  // namespace assetgen
