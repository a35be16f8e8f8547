// SPDX-License-Identifier: MIT
// Which web pack each file of the resources travels in, in the order the page fetches them: the
// splash's own pictures, then the front (main menu, carousel, sounds, what several rooms share),
// then per room an opening pack (all the room draws or parks when it opens) and its rest (the
// outfits its thumbnails put on). Front plus a room's two packs is all her dressing room needs.
#pragma once

#include <string>
#include <string_view>

#include "dressup/princesses.h"
#include "tools/assetgen/frame_table.h"

namespace assetgen {

// Who can load a file: bit 0 the front screens (splash, main menu, carousel), bit N room N.
using Users = unsigned;
static_assert(dressup::kPrincessCount < 32, "pack_membership: a bit of Users per room");
inline constexpr Users kFrontScreens = 1u;
constexpr Users room_user(int level) {
  return 1u << level;
}

// What the splash draws in a portrait window, the only shape the web page has: its own pack, so
// the first frame waits for nothing else.
inline constexpr const char* kSplashPictures[] = {"splash_orvelle_portarit.png",
                                                  "play_portrait.png"};

// A frame piece's users: the front screens for their own pieces, the carousel's cards and every
// sound (any screen plays them); a room for its pieces, with the front screens when they borrow
// one.
constexpr Users users_of(const FrameAsset& f) {
  if (f.level == 0 || f.kind == FrameKind::Card || f.kind == FrameKind::Sound) return kFrontScreens;
  return room_user(f.level) | (f.front_too ? kFrontScreens : 0u);
}

// The name a panel's pack carries after "roomN-": its category's name, spaces as dashes
// ("room1-eye-colour"); the page makes the same from the category a button reports.
inline std::string panel_pack_part(dressup::Category c) {
  std::string part(dressup::category_name(c));
  for (char& ch : part)
    if (ch == ' ') ch = '-';
  return part;
}

// "splash" for the splash's pictures; room N's pack ("roomN", her row's) when room N is the only
// user and `openers` (the rooms that load it as they open) holds N; when it holds no room, "roomN-"
// + `panel` when the file belongs to one panel alone (`panel` from panel_pack_part), else
// "roomN-rest"; else "front".
std::string pack_of(const std::string& name, Users users, Users openers,
                    std::string_view panel = {});

}  // namespace assetgen
